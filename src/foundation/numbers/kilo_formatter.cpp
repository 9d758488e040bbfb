/*
 * Takes the sign off an amount and writes its magnitude plain, with a point between the thousands,
 * or cut to tenths of the largest unit that fits.
 */
#include "foundation/numbers/kilo_formatter.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace foundation {
namespace {

struct Unit {
  uint64_t size;
  char letter;
};

constexpr uint64_t kThousand = 1000;
constexpr uint64_t kFirstShortened = 10'000;
// Largest first, because the search takes the first unit that is not above the amount.
constexpr std::array<Unit, 4> kUnits = {
    {{1'000'000'000'000, 'T'}, {1'000'000'000, 'B'}, {1'000'000, 'M'}, {1000, 'K'}}};

std::string FormatMagnitude(uint64_t amount) {
  if (amount < kThousand) return fmt::to_string(amount);
  if (amount < kFirstShortened) return fmt::format("{}.{:03}", amount / kThousand, amount % kThousand);
  const Unit unit = *std::ranges::find_if(kUnits, [amount](Unit each) { return amount >= each.size; });
  // Whole division cuts instead of rounding: 12,399 / 100 is 123 tenths, shown as "12.3K", and
  // 12,000 gives 120, shown as "12K".
  const uint64_t tenths = amount / (unit.size / 10);
  if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, unit.letter);
  return fmt::format("{}.{}{}", tenths / 10, tenths % 10, unit.letter);
}

}  // namespace

std::string KiloFormat(int64_t num) {
  // Negated without a sign, because the most negative number has no positive counterpart.
  const auto bits = static_cast<uint64_t>(num);
  return num < 0 ? "-" + FormatMagnitude(0 - bits) : FormatMagnitude(bits);
}

}  // namespace foundation
