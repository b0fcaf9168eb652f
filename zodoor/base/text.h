// Shared text rules: blanks and capitals, numeric prefixes, column fitting and number texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// Blanks (32) removed at both ends.
std::string trim(std::string_view s);
// a..z turned into A..Z, nothing else changed.
std::string upper(std::string_view s);
// A..Z turned into a..z, nothing else changed.
std::string lower(std::string_view s);

// The number at the start of s after leading blanks: sign, digits, decimal point, exponent
// (E or D). 0 when there is none.
double numericPrefix(std::string_view s);
// The same with every blank of s ignored, the way configuration values are read.
double numericPrefixIgnoringBlanks(std::string_view s);

// Fits text into width characters: mode 1 right-justifies with fill characters in front,
// mode 2 left-justifies with fill characters after; both cut a longer text to its first width
// characters. Other modes leave the text. The result is also stored back into text.
std::string PadField(std::string& text, int fillCode, int width, int mode);

// The nearest whole number, halves to even, as nearbyint gives it in the default rounding mode
// but without a call into the maths library: adding and taking away 2^52 leaves no bits below
// the point, and the rounding mode sends the halves to even on the way. (A zero may lose its
// sign; no caller keeps it.) Values of 2^52 or more, infinities and NaN have no fraction.
inline double nearestWhole(double value) {
  constexpr double kNoFraction = 4503599627370496.0;  // 2^52
  if (!(value < kNoFraction && value > -kNoFraction)) return value;
  return value >= 0 ? (value + kNoFraction) - kNoFraction : (value - kNoFraction) + kNoFraction;
}

// Nearest whole number, halves to even; nullopt when it does not fit in 32 bits (or is NaN).
// Inline, as a spy estimate takes a dozen of them.
inline std::optional<int32_t> roundToInt32(double value) {
  // Out of range (or NaN) long before the rounding could matter.
  if (!(value >= -2147483649.0 && value <= 2147483648.0)) return std::nullopt;
  const double rounded = nearestWhole(value);
  if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
  return static_cast<int32_t>(rounded);
}

// Number texts: " 12", "-3", " .5", " 1.25". No grouping, no trailing zeros, no 0 before the
// point; fractions get the shortest digits that read back as the same value. Values whose
// magnitude is 1e16 or more (or below 1e-6 and not 0) use the exponent form " 1.5E+20".
std::string numberText(int64_t value);
std::string numberText(double value);
std::string numberText(float value);
inline std::string numberText(int value) { return numberText(static_cast<int64_t>(value)); }

// The same texts written at at, for writers that put many of them: at most kNumberTextMax
// bytes; returns the end of the text.
inline constexpr size_t kNumberTextMax = 40;
char* putNumberText(char* at, int64_t value);
char* putNumberText(char* at, double value);
char* putNumberText(char* at, float value);

// Fixed point with four decimals: a signed count of ten-thousandths.
struct Currency {
  int64_t units = 0;  // ten-thousandths
};
// Nearest ten-thousandth, halves to even. nullopt when out of range.
std::optional<Currency> toCurrency(double value);
// Product of the counts divided by 10000, halves to even.
Currency multiply(Currency a, Currency b);
inline Currency add(Currency a, Currency b) { return {a.units + b.units}; }
inline Currency currencyOf(int64_t whole) { return {whole * 10000}; }
// At most four decimals: " 1.25", "-.0001", " 9999".
std::string numberText(Currency value);
char* putNumberText(char* at, Currency value);

// Whether the bytes are well-formed UTF-8: no stray or missing continuation byte, no character
// written longer than it needs, no UTF-16 surrogate and none past U+10FFFF.
bool isUtf8(std::string_view bytes);

// UTF-8 text with &, < and > written as HTML references, and " too, so that the text may stand
// in an attribute value in double quotes as well as between elements.
std::string escapeHtml(std::string_view text);

}  // namespace text
