/*
 * Writes a report as one line of JSON through format strings.
 */
#include "playtest/report.h"

#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace playtest {

std::string Report::ToJson() const {
  // Indexed by the value of `Outcome`, so the order must match the enum.
  constexpr std::array kOutcomes = {"won", "lost", "finished", "stuck"};
  std::string tries;
  if (ending.tries) {
    // Tries of 1 and 3 without a loss give `,"tries":[1,3],"shortest_loss":null`; the leading
    // comma joins it to the field before.
    tries = fmt::format(R"(,"tries":[{}],"shortest_loss":{})", fmt::join(*ending.tries, ","),
                        ending.shortestLoss ? fmt::format("{:.1f}", *ending.shortestLoss) : "null");
  }
  return fmt::format(
      R"({{"scenario":"{}","seed":{},"outcome":"{}","battle_seconds":{:.1f},"by_timer":{}{},"faults":{},"digest":"{}"}})",
      scenario, seed, kOutcomes.at(static_cast<size_t>(ending.outcome)), ending.battleSeconds, ending.byTimer, tries,
      faults, digest);
}

}  // namespace playtest
