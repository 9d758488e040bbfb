#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale: the decimal mark is a full stop. Decimals are rounded half away from
// zero, as the number reads rather than as its bits have it (2.675f gives "2.68"), and zero never has a sign.

namespace engine {

/// The shortest form of at most 7 significant digits (15 for a double): "1.1", "12", "1.234568E+07", "1E-05".
std::string GeneralText(float value);
std::string GeneralText(double value);

/// Exactly so many decimals: "3" for the pattern "0", "2.0" for "0.0".
std::string FixedText(float value, int decimals = 0);
std::string FixedText(double value, int decimals = 0);

/// At most so many decimals, without trailing zeros: "2", "2.5" and "2.57" for the pattern "0.##".
std::string TrimmedText(float value, int maxDecimals);
std::string TrimmedText(double value, int maxDecimals);

/// A whole number with commas between its thousands: "-1,234".
std::string GroupedText(double value);

/// "True" or "False".
std::string_view BoolText(bool value);

/// Reads an `int`, `int64_t`, `float` or `double`, with an optional sign and blanks around it. Empty unless the whole
/// text is such a number, finite and in range.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

/// Reads "true" or "false", in any case and with blanks around it.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace engine
