// Tests of the shared text rules.
#include "zodoor/base/text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(TextTest, TrimAndCapitals) {
  EXPECT_EQ(text::trim("  ab c  "), "ab c");
  EXPECT_EQ(text::trim("\tab "), "\tab");  // only blanks count
  EXPECT_EQ(text::upper("abz\xe4{"), "ABZ\xe4{");
  EXPECT_EQ(text::lower("ABZ@["), "abz@[");
}

TEST(TextTest, NumericPrefix) {
  struct Case {
    const char* in;
    double want;
  } cases[] = {
      {"12.5 regions", 12.5}, {"   42", 42},  {"abc", 0},     {"", 0},
      {"-7x", -7},            {"+.5", 0.5},   {"1E3", 1000},  {"2D2", 200},
      {"1e", 1},              {"3.", 3},      {".", 0},       {"- 5", 0},
      {"1,234", 1},           {"inf", 0},     {"0x10", 0},    {"1e999", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(text::numericPrefix(c.in), c.want) << c.in;
  EXPECT_DOUBLE_EQ(text::numericPrefixIgnoringBlanks(" 1 2.5 "), 12.5);
  EXPECT_DOUBLE_EQ(text::numericPrefixIgnoringBlanks("- 5"), -5);
  // Blanks anywhere, even inside the sign, digits and exponent, are as if they were not there.
  for (const Case& c : cases) {
    std::string spread = " ";
    for (const char* p = c.in; *p; ++p) spread += std::string(1, *p) + "  ";
    std::string packed;
    for (const char* p = c.in; *p; ++p)
      if (*p != ' ') packed += *p;
    EXPECT_DOUBLE_EQ(text::numericPrefixIgnoringBlanks(spread), text::numericPrefix(packed))
        << spread;
  }
}

// Plain whole numbers take a fast path; every text near its edges must read exactly as strtod
// reads the number's prefix, to the bit (the sign of zero too).
TEST(TextTest, NumericPrefixWholeNumbersReadExactly) {
  struct Case {
    const char* in;
    double want;
  } cases[] = {
      {"0", 0.0},
      {"-0", -0.0},
      {"+0", 0.0},
      {"-7", -7},
      {"+7", 7},
      {"0012", 12},
      {"7x", 7},
      {"7-3", 7},
      {"7,5", 7},
      {"7.", 7},
      {"7.5", 7.5},
      {"7e2", 700},
      {"7D2", 700},
      {"7E", 7},
      {"7e+", 7},
      {"999999999999999", 999999999999999.0},         // 15 digits
      {"9007199254740993", 9007199254740992.0},       // 16 digits: rounded by strtod
      {"12345678901234567", 12345678901234568.0},     // 17 digits
      {"000000000000000000001", 1},                   // leading zeros beyond 15 digits
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"+-1", 0},
      {"-", 0},
  };
  const auto bits = [](double d) { return std::bit_cast<uint64_t>(d); };
  for (const Case& c : cases) {
    EXPECT_EQ(bits(text::numericPrefix(c.in)), bits(c.want)) << c.in;
    EXPECT_EQ(bits(text::numericPrefixIgnoringBlanks(c.in)), bits(c.want)) << c.in;
  }
  // A blank ends the number, unless blanks are passed over.
  EXPECT_EQ(text::numericPrefix("12 3"), 12);
  EXPECT_EQ(text::numericPrefixIgnoringBlanks("12 3"), 123);
  EXPECT_EQ(text::numericPrefixIgnoringBlanks("  12 .5"), 12.5);
}

TEST(TextTest, PadField) {
  struct Case {
    const char* in;
    int width, mode;
    const char* want;
  } cases[] = {
      {"abc", 5, 1, "  abc"}, {"abc", 5, 2, "abc  "}, {"abc", 5, 3, "abc"},
      {"abcde", 5, 1, "abcde"}, {"abcde", 5, 2, "abcde"}, {"abcdefg", 5, 1, "abcde"},
      {"abcdefg", 5, 2, "abcde"}, {"abc", 0, 1, ""},    {"abc", 0, 2, ""},
      {"abc", -2, 2, ""},
  };
  for (const Case& c : cases) {
    std::string s = c.in;
    EXPECT_EQ(text::PadField(s, 32, c.width, c.mode), c.want) << c.in << " " << c.mode;
    EXPECT_EQ(s, c.want);  // stored back into the argument
  }
  std::string dots = "7";
  EXPECT_EQ(text::PadField(dots, '.', 3, 1), "..7");
}

TEST(TextTest, RoundToInt32HalvesToEven) {
  struct Case {
    double in;
    int32_t want;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2},
               {2147483647.4, 2147483647}, {-2147483648.4, -2147483647 - 1}};
  for (const Case& c : cases) EXPECT_EQ(text::roundToInt32(c.in), c.want) << c.in;
  EXPECT_FALSE(text::roundToInt32(2147483647.6));
  EXPECT_FALSE(text::roundToInt32(-2147483648.6));
  EXPECT_FALSE(text::roundToInt32(0.0 / 0.0));
  EXPECT_FALSE(text::roundToInt32(1e300));
  EXPECT_EQ(text::roundToInt32(2147483647.5), std::nullopt);  // even neighbour 2^31
  EXPECT_EQ(text::roundToInt32(-2147483648.5), -2147483647 - 1);
  // Without a call into the library: the same as nearbyint for halves, the doubles beside
  // them, and values too large to have a fraction.
  for (int k = -200000; k <= 200000; ++k) {
    const double half = k / 2.0;
    for (double v : {half, std::nextafter(half, 1e9), std::nextafter(half, -1e9), half / 1024})
      ASSERT_EQ(text::roundToInt32(v), static_cast<int32_t>(std::nearbyint(v))) << v;
  }
  for (double v : {2147483646.5, 1073741823.5, -1073741824.5, 0.49999999999999994})
    EXPECT_EQ(text::roundToInt32(v), static_cast<int32_t>(std::nearbyint(v))) << v;
}

TEST(TextTest, NumberTextWhole) {
  EXPECT_EQ(text::numberText(0), " 0");
  EXPECT_EQ(text::numberText(1234567), " 1234567");
  EXPECT_EQ(text::numberText(-3), "-3");
  EXPECT_EQ(text::numberText(int64_t{-9223372036854775807LL - 1}), "-9223372036854775808");
  // Each count of digits at both of its ends.
  for (int64_t power = 1;; power *= 10) {
    for (int64_t v : {power - 1, power, -power}) {
      const std::string digits = std::to_string(v < 0 ? -v : v);
      EXPECT_EQ(text::numberText(v), (v < 0 ? "-" : " ") + digits);
    }
    if (power > INT64_MAX / 10) break;  // 10^18, the last power of ten in 64 bits
  }
}

TEST(TextTest, NumberTextFractions) {
  struct Case {
    double in;
    const char* want;
  } cases[] = {
      {0.5, " .5"},        {-0.5, "-.5"},          {1.25, " 1.25"},     {100.0, " 100"},
      {0.0, " 0"},         {-0.0, " 0"},           {0.1, " .1"},        {2.0 / 3, " .6666666666666666"},
      {123456789012.5, " 123456789012.5"},         {1e16, " 1E+16"},    {-2.5e20, "-2.5E+20"},
      {1e-7, " 1E-07"},    {0.000001, " .000001"},
  };
  for (const Case& c : cases) EXPECT_EQ(text::numberText(c.in), c.want) << c.in;
  // Whole values below the exponent form print all their digits, beyond 2^53 too.
  EXPECT_EQ(text::numberText(9007199254740993.0), " 9007199254740992");
  EXPECT_EQ(text::numberText(18014398509481988.0 / 2), " 9007199254740994");
  EXPECT_EQ(text::numberText(9999999999999998.0), " 9999999999999998");
  EXPECT_EQ(text::numberText(-1e15), "-1000000000000000");
  // Single precision keeps its own shortest digits; a whole one shows its exact value.
  EXPECT_EQ(text::numberText(123456789.0f), " 123456792");
  EXPECT_EQ(text::numberText(3e9f), " 3000000000");
  EXPECT_EQ(text::numberText(0.1f), " .1");
  EXPECT_EQ(text::numberText(12.5f), " 12.5");
  EXPECT_EQ(text::numberText(16777216.0f), " 16777216");
}

// Short decimals take a fast path; their texts must be those of the shortest digits that read
// back as the same double, as std::to_chars gives them.
TEST(TextTest, NumberTextOfShortDecimalsIsTheShortestForm) {
  const auto shortest = [](double v) {
    char buf[64];
    char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed).ptr;
    std::string digits(buf, end);
    if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);
    return (v < 0 ? "-" : " ") + digits;
  };
  std::vector<double> values;
  for (int k = -30000; k <= 30000; ++k) {
    values.push_back(k / 50.0);   // commanders required
    values.push_back(k / 100.0);  // carriers required
    values.push_back(k / 10000.0);
    values.push_back(k / 3.0);    // no short decimal: the full rule
  }
  for (double v : {999999999.9999, 999999999.99995, 1e9 + 0.5, 123456789.0001, 0.00015, 1e-5,
                   2147483647 / 50.0, -2147483648.0 / 100, 0.1 + 0.2, 1.0000000000000002})
    values.push_back(v);
  for (double v : values) {
    if (v == 0) continue;
    ASSERT_EQ(text::numberText(v), shortest(v)) << v;
  }
}

TEST(TextTest, Currency) {
  struct Case {
    double in;
    int64_t units;
    const char* text;
  } cases[] = {
      {1.25, 12500, " 1.25"},   {0.00016, 2, " .0002"},
      // Halves of a ten-thousandth that the double holds exactly go to even.
      {0.03125, 312, " .0312"}, {0.09375, 938, " .0938"},       {-0.03125, -312, "-.0312"},
      // The double nearest 0.00005 (or .12345) lies just above the half, the one nearest
      // 0.00015 just below it: each goes to its nearer neighbour.
      {0.00005, 1, " .0001"},   {0.12345, 1235, " .1235"},      {0.00015, 1, " .0001"},
      {-0.00015, -1, "-.0001"}, {1.0 / 20000, 1, " .0001"},
      {-0.0001, -1, "-.0001"},  {9999, 99990000, " 9999"},    {2.71828, 27183, " 2.7183"},
      {-3.5, -35000, "-3.5"},
  };
  for (const Case& c : cases) {
    auto v = text::toCurrency(c.in);
    ASSERT_TRUE(v) << c.in;
    EXPECT_EQ(v->units, c.units) << c.in;
    EXPECT_EQ(text::numberText(*v), c.text) << c.in;
  }
  EXPECT_FALSE(text::toCurrency(1e300));
  EXPECT_FALSE(text::toCurrency(0.0 / 0.0));
}

TEST(TextTest, CurrencyProductRoundsHalvesToEven) {
  using text::Currency;
  // 0.0001 * 0.5 = 0.00005: a half of the last place goes to the even neighbour 0.
  EXPECT_EQ(text::multiply(Currency{1}, Currency{5000}).units, 0);
  // 0.0003 * 0.5 = 0.00015 goes to 0.0002.
  EXPECT_EQ(text::multiply(Currency{3}, Currency{5000}).units, 2);
  EXPECT_EQ(text::multiply(Currency{-3}, Currency{5000}).units, -2);
  EXPECT_EQ(text::multiply(Currency{12500}, Currency{20000}).units, 25000);  // 1.25 * 2
  // Products beyond 64 bits whose results still fit, halves among them.
  struct Case {
    int64_t a, b, product;
  };
  const Case wide[] = {
      {1000000000000, 50000000000, 5000000000000000000},
      {3000000001, 10000005000, 3000001501000000},   // a half, the even neighbour below
      {3000000001, 10000015000, 3000004501000002},   // a half, the even neighbour above
      {-3000000001, 10000015000, -3000004501000002},
      {-4611686018427387904, 20000, INT64_MIN},
  };
  for (const Case& c : wide)
    EXPECT_EQ(text::multiply(Currency{c.a}, Currency{c.b}).units, c.product) << c.a << " " << c.b;
  EXPECT_EQ(text::add(Currency{1}, text::currencyOf(3)).units, 30001);
}

TEST(TextTest, IsUtf8TakesWellFormedTextOnly) {
  struct Case {
    std::string_view bytes;
    bool utf8;
  } cases[] = {
      {"", true},
      {"SPYDATA.DAT", true},
      {"Spieldaten/\303\234ber Z\303\266r.DAT", true},           // "Über Zör"
      {"\xE2\x94\x80 \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF", true},  // U+2500, U+1F600, U+10FFFF
      {"\232ber.DAT", false},                                    // CP437's "Ü"
      {"\334ber.DAT", false},                                    // Latin-1's "Ü"
      {"\xC3", false},
      {"\xE2\x94", false},
      {"\xC0\xAF", false},  // "/" written long
      {"\xE0\x80\xAF", false},
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xC3\xC3", false},
  };
  for (const Case& c : cases) EXPECT_EQ(text::isUtf8(c.bytes), c.utf8) << c.bytes;
}

}  // namespace
