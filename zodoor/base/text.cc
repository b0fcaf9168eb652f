// Shared text rules: blanks and capitals, numeric prefixes, column fitting and number texts.
#include "zodoor/base/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace text {

std::string trim(std::string_view s) {
  size_t begin = 0, end = s.size();
  while (begin < end && s[begin] == ' ') ++begin;
  while (end > begin && s[end - 1] == ' ') --end;
  return std::string(s.substr(begin, end - begin));
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of s that reads as a decimal number, in strtod's syntax; with skipBlanks
// the blanks among its characters are passed over and left out. Only the number is copied, so
// a huge line costs no copy of itself.
std::string numberPrefix(std::string_view s, bool skipBlanks) {
  // The first character at or after at that counts.
  auto counted = [&](size_t at) {
    while (skipBlanks && at < s.size() && s[at] == ' ') ++at;
    return at;
  };
  auto isAt = [&](size_t at, auto test) { return at < s.size() && test(s[at]); };
  auto isSign = [](char c) { return c == '+' || c == '-'; };
  std::string out;
  size_t i = counted(0);
  if (isAt(i, isSign)) out += s[i], i = counted(i + 1);
  size_t digits = 0;
  while (isAt(i, isDigit)) out += s[i], i = counted(i + 1), ++digits;
  if (isAt(i, [](char c) { return c == '.'; })) {
    out += s[i], i = counted(i + 1);
    while (isAt(i, isDigit)) out += s[i], i = counted(i + 1), ++digits;
  }
  if (digits == 0) return {};
  // An exponent counts only when digits follow it (E or D, as BASIC wrote doubles).
  if (isAt(i, [](char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; })) {
    size_t j = counted(i + 1);
    std::string exponent = "e";
    if (isAt(j, isSign)) exponent += s[j], j = counted(j + 1);
    if (isAt(j, isDigit)) {
      while (isAt(j, isDigit)) exponent += s[j], j = counted(j + 1);
      out += exponent;
    }
  }
  return out;
}

// The value of a text that starts with a plain whole number: an optional sign, then at most 15
// digits that no decimal point, exponent or further digit follows (nor a blank, where blanks
// are passed over). Such a number is a double without rounding, so this is exactly what strtod
// gives for it (-0 included); any other text gives nullopt and takes the full rule.
std::optional<double> plainWholeNumber(std::string_view s, bool skipBlanks) {
  constexpr size_t kExactDigits = 15;
  const char* at = s.data();
  const char* const end = at + s.size();
  const bool negative = at != end && *at == '-';
  if (at != end && (*at == '+' || *at == '-')) ++at;
  const char* const first = at;
  const char* const limit =
      first + std::min<size_t>(kExactDigits, static_cast<size_t>(end - first));
  uint64_t value = 0;
  while (at != limit && isDigit(*at)) value = value * 10 + static_cast<uint64_t>(*at++ - '0');
  if (at == first) return std::nullopt;
  if (at != end) {
    const char next = *at;
    if (isDigit(next) || (next == ' ' && skipBlanks) || next == '.' || next == 'E' ||
        next == 'e' || next == 'D' || next == 'd')
      return std::nullopt;
  }
  const double whole = static_cast<double>(value);
  return negative ? -whole : whole;
}

// The number of the prefix by the full rule, through strtod; kept out of line so that the
// plain whole numbers take no share of its cost.
[[gnu::noinline]] double exactPrefix(std::string_view s, bool skipBlanks) {
  std::string prefix = numberPrefix(s, skipBlanks);
  if (prefix.empty()) return 0;
  double value = std::strtod(prefix.c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

double parsePrefix(std::string_view s, bool skipBlanks) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  s.remove_prefix(i);
  if (std::optional<double> whole = plainWholeNumber(s, skipBlanks)) return *whole;
  return exactPrefix(s, skipBlanks);
}

}  // namespace

double numericPrefix(std::string_view s) { return parsePrefix(s, false); }

double numericPrefixIgnoringBlanks(std::string_view s) { return parsePrefix(s, true); }

std::string PadField(std::string& text, int fillCode, int width, int mode) {
  if (mode == 1 || mode == 2) {
    size_t w = width > 0 ? static_cast<size_t>(width) : 0;
    if (text.size() >= w) {
      text.resize(w);
    } else {
      std::string fill(w - text.size(), static_cast<char>(fillCode));
      text = mode == 1 ? fill + text : text + fill;
    }
  }
  return text;
}

namespace {

uint64_t magnitudeOf(int64_t value) {
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// The sign blank or minus sign of a number text.
char* putSign(char* at, bool negative) {
  *at = negative ? '-' : ' ';
  return at + 1;
}

// The decimal digits of magnitude (at most 20), two at a time from the right, straight into
// place once their count is known: a spy bulletin entry holds eighteen numbers.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* putDigits(char* at, uint64_t magnitude) {
  static constexpr uint64_t kPowers[20] = {1,
                                           10,
                                           100,
                                           1000,
                                           10000,
                                           100000,
                                           1000000,
                                           10000000,
                                           100000000,
                                           1000000000,
                                           10000000000,
                                           100000000000,
                                           1000000000000,
                                           10000000000000,
                                           100000000000000,
                                           1000000000000000,
                                           10000000000000000,
                                           100000000000000000,
                                           1000000000000000000,
                                           10000000000000000000u};
  // 1233 / 4096 is just above log10(2): from the bit count to the digit count, give or take one.
  // (0 counts as 1: one digit.)
  const uint64_t counted = magnitude | 1;
  const int estimate = std::bit_width(counted) * 1233 >> 12;
  char* const end = at + estimate + (counted >= kPowers[estimate] ? 1 : 0);
  char* first = end;
  while (magnitude > UINT32_MAX) {
    first -= 2;
    std::memcpy(first, kDigitPairs + 2 * (magnitude % 100), 2);
    magnitude /= 100;
  }
  // The rest in 32 bits, where a division by 100 is a cheaper multiplication.
  auto rest = static_cast<uint32_t>(magnitude);
  while (rest >= 100) {
    first -= 2;
    std::memcpy(first, kDigitPairs + 2 * (rest % 100), 2);
    rest /= 100;
  }
  if (rest >= 10) {
    std::memcpy(first - 2, kDigitPairs + 2 * rest, 2);
  } else {
    first[-1] = static_cast<char>('0' + rest);
  }
  return end;
}

// A decimal point and four places of a fraction of ten-thousandths, without trailing zeros;
// nothing for no fraction.
char* putFourPlaces(char* at, uint64_t fraction) {
  if (fraction == 0) return at;
  *at++ = '.';
  std::memcpy(at, kDigitPairs + 2 * (fraction / 100), 2);
  std::memcpy(at + 2, kDigitPairs + 2 * (fraction % 100), 2);
  at += 4;
  while (at[-1] == '0') --at;
  return at;
}

// A magnitude counted in ten-thousandths, after its sign: the whole digits (none before a
// fraction below 1) and at most four places.
char* putTenThousandths(char* at, uint64_t units) {
  const uint64_t whole = units / 10000, fraction = units % 10000;
  if (whole != 0 || fraction == 0) at = putDigits(at, whole);
  return putFourPlaces(at, fraction);
}

char* putInteger(char* at, int64_t value) {
  return putDigits(putSign(at, value < 0), magnitudeOf(value));
}

char* putText(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

// Shortest digits of a value, in the house form (see numberText).
template <typename F>
char* putFloat(char* at, F value) {
  if (std::isnan(value)) return putText(at, " NaN");
  if (std::isinf(value)) return putText(at, value < 0 ? "-Inf" : " Inf");
  if (value == 0) return putText(at, " 0");
  F magnitude = std::fabs(value);
  // Written without an exponent, a whole value needs all its integer digits whatever the
  // precision, and of the texts that long its own digits are the closest: it prints as an
  // integer.
  if (magnitude < F(1e16) && magnitude == static_cast<F>(static_cast<int64_t>(magnitude)))
    return putInteger(at, static_cast<int64_t>(value));
  char* const digits = putSign(at, value < 0);
  char* const end = at + kNumberTextMax;
  if constexpr (std::is_same_v<F, double>) {
    // A double that is the nearest one to a decimal of at most four places and 13 digits has
    // that decimal as its shortest text: two decimals of 15 digits or fewer are never nearest
    // to the same double.
    constexpr double kPlaces = 10000;
    if (magnitude < 1e9) {
      const double scaled = nearestWhole(magnitude * kPlaces);
      if (scaled / kPlaces == magnitude)
        return putTenThousandths(digits, static_cast<uint64_t>(scaled));
    }
  }
  if (magnitude >= F(1e16) || magnitude < F(1e-6)) {
    char* last = std::to_chars(digits, end, magnitude, std::chars_format::scientific).ptr;
    std::replace(digits, last, 'e', 'E');
    return last;
  }
  char* last = std::to_chars(digits, end, magnitude, std::chars_format::fixed).ptr;
  // No 0 before the decimal point.
  if (last - digits > 1 && digits[0] == '0' && digits[1] == '.') {
    std::memmove(digits, digits + 1, static_cast<size_t>(last - digits - 1));
    --last;
  }
  return last;
}

// The number text as a string.
template <typename N>
std::string textOf(N value) {
  char bytes[kNumberTextMax];
  return std::string(bytes, putNumberText(bytes, value));
}

}  // namespace

char* putNumberText(char* at, int64_t value) { return putInteger(at, value); }
char* putNumberText(char* at, double value) { return putFloat(at, value); }
char* putNumberText(char* at, float value) { return putFloat(at, value); }

char* putNumberText(char* at, Currency value) {
  return putTenThousandths(putSign(at, value.units < 0), magnitudeOf(value.units));
}

std::string numberText(int64_t value) { return textOf(value); }
std::string numberText(double value) { return textOf(value); }
std::string numberText(float value) { return textOf(value); }
std::string numberText(Currency value) { return textOf(value); }

std::optional<Currency> toCurrency(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // value × 10000 = product + error exactly; the error decides a product that came out as a
  // half although the value itself lies on one side of it.
  double product = value * 10000.0;
  double error = std::fma(value, 10000.0, -product);
  double below = std::floor(product);
  double scaled = nearestWhole(product);
  if (product - below == 0.5 && error != 0) scaled = error > 0 ? below + 1 : below;
  if (scaled < -9.2e18 || scaled > 9.2e18) return std::nullopt;
  return Currency{static_cast<int64_t>(scaled)};
}

Currency multiply(Currency a, Currency b) {
  // The product of two counts takes up to 126 bits and 32-bit machines have no 128-bit integer,
  // so the magnitudes are multiplied and divided in 32-bit limbs.
  bool negative = (a.units < 0) != (b.units < 0);
  uint64_t x = magnitudeOf(a.units), y = magnitudeOf(b.units);
  uint64_t xLow = x & 0xffffffffu, xHigh = x >> 32, yLow = y & 0xffffffffu, yHigh = y >> 32;
  uint64_t lowLow = xLow * yLow, lowHigh = xLow * yHigh, highLow = xHigh * yLow;
  uint64_t middle = (lowLow >> 32) + (lowHigh & 0xffffffffu) + (highLow & 0xffffffffu);
  uint64_t high = xHigh * yHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
  const uint64_t limbs[4] = {high >> 32, high & 0xffffffffu, middle & 0xffffffffu,
                             lowLow & 0xffffffffu};
  uint64_t quotient = 0, remainder = 0;
  for (uint64_t limb : limbs) {
    uint64_t part = (remainder << 32) | limb;  // below 10000 * 2^32
    quotient = (quotient << 32) | (part / 10000);
    remainder = part % 10000;
  }
  // Halves to even: away from zero above a half, or at a half when the quotient is odd. A
  // quotient beyond 64 bits keeps its low 64 bits.
  if (remainder > 5000 || (remainder == 5000 && (quotient & 1) != 0)) ++quotient;
  return Currency{static_cast<int64_t>(negative ? 0 - quotient : quotient)};
}

bool isUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    size_t more = 0;
    char32_t c = b;
    if (b >= 0xC2 && b <= 0xDF) {
      more = 1, c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      more = 2, c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      more = 3, c = b & 0x07;
    } else if (b >= 0x80) {
      return false;
    }
    if (more >= bytes.size() - i) return false;  // cut short
    for (size_t k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = c << 6 | (next & 0x3F);
    }
    if ((more == 2 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) ||
        (more == 3 && (c < 0x10000 || c > 0x10FFFF)))
      return false;
    i += more + 1;
  }
  return true;
}

std::string escapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

}  // namespace text
