// Tests of the fields' data forms: the ten-thousandths as exact decimals and the doubles in the
// shortest text that reads back to the same bits.
#include "zospy/fields.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

using bulletins::SpyDatabaseRecord;

// Starts from zero bytes of the full record size, so a test sets only the fields it looks at.
std::string recordOf(const SpyDatabaseRecord& r) {
  std::string bytes(bulletins::kSpyRecordSize, '\0');
  bulletins::putSpyRecord(bytes.data(), r);
  return bytes;
}

TEST(FieldsTest, TenThousandthsAreExactDecimals) {
  // The units are ten-thousandths: 123450 / 10000 gives 12.345 with the last zero dropped. The
  // smallest int64_t is here because its magnitude does not fit in an int64_t, so a plain negation
  // would overflow.
  const struct {
    int64_t units;
    std::string_view text;
  } cases[] = {
      {0, "0"},
      {3333, "0.3333"},
      {-5000, "-0.5"},
      {99990000, "9999"},
      {-1, "-0.0001"},
      {123450, "12.345"},
      {999999990000, "99999999"},
      {1000000000000, "100000000"},
      {-1000000000001, "-100000000.0001"},
      {std::numeric_limits<int64_t>::min(), "-922337203685477.5808"},
      {std::numeric_limits<int64_t>::max(), "922337203685477.5807"},
  };
  for (const auto& c : cases) {
    const std::string record = recordOf({.diff = c.units});
    EXPECT_EQ(zospy::dataText(record, bulletins::kSpyDiff), c.text);
  }
}

TEST(FieldsTest, DoublesReadBackToTheSameBits) {
  for (double v : {0.0, -0.0, 952.0, 375.3, 1.0 / 3, 1e300, -4.9e-324, 21474836.47,
                   std::nextafter(0.1, 1.0)}) {
    const std::string record = recordOf({.commandersRequired = v});
    const std::string text = zospy::dataText(record, bulletins::kSpyCommandersRequired);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    // Compares bytes because == takes -0.0 and 0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text;
  }
  EXPECT_EQ(zospy::dataText(recordOf({.defenseStrength = 952}), bulletins::kSpyDefenseStrength),
            "952");
}

TEST(FieldsTest, NamesAreTrimmedAndShownSafely) {
  // Byte 0x82 is é in CP437: the data text turns it into UTF-8, the shown text keeps the byte. The
  // blank in front stays, as only the right side is trimmed.
  const std::string record = recordOf({.bbsName = " Caf\x82\x1b[1m", .empireName = "A\0B"});
  EXPECT_EQ(zospy::dataText(record, bulletins::kSpyBbsName), " Caf\xC3\xA9?[1m");
  EXPECT_EQ(zospy::shownText(record, bulletins::kSpyBbsName), " Caf\x82?[1m");
  EXPECT_EQ(zospy::shownText(record, bulletins::kSpyEmpireName), "A");
  // The shown form has no zero before the point, unlike the data form "0.3333".
  EXPECT_EQ(zospy::shownText(recordOf({.diff = 3333}), bulletins::kSpyDiff), " .3333");
}

}  // namespace
