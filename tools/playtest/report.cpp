#include "playtest/report.h"

#include <array>

#include <fmt/format.h>

namespace playtest {

std::string Report::ToJson() const {
  constexpr std::array kOutcomes = {"won", "lost", "finished", "stuck"};
  return fmt::format(
      R"({{"scenario":"{}","seed":{},"outcome":"{}","battle_seconds":{:.1f},"by_timer":{},"faults":{},"digest":"{}"}})",
      scenario, seed, kOutcomes.at(static_cast<size_t>(ending.outcome)), ending.battleSeconds, ending.byTimer, faults,
      digest);
}

}  // namespace playtest
