// Line templates: fixed texts, colours in the coloured form only, values as they are or fitted
// into columns, in both ways of reading the values.
#include "zodoor/bulletins/line_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scratch_test.h"
#include "zodoor/base/dosfile.h"

namespace bulletins {
namespace {

class LineTemplateTest : public testsupport::ScratchDirTest {};

// The bytes of the template written once with each list of values, in one file.
template <Values kValues>
std::string writtenWith(const LineTemplate& t, const std::vector<std::vector<std::string>>& rows) {
  OutputFile out{.path = "LINES.TXT"};
  dos::removeIfExists(out.path);
  for (const std::vector<std::string>& row : rows) {
    // Values held with room after them, as writers that read past them hold theirs.
    std::vector<std::string> held = row;
    std::vector<std::string_view> values;
    for (std::string& v : held) {
      v.reserve(v.size() + kPadding);
      values.emplace_back(v.data(), v.size());
    }
    writeLines<kValues>(out, t, values.data());
  }
  done(out);
  return dos::readFile(out.path, 1 << 20).value_or("");
}

TEST_F(LineTemplateTest, WritesTextsColoursAndValuesInTheirForms) {
  enter();
  using ansi::Colour;
  const std::string red = ansi::colour(Colour::LightRed);
  struct Case {
    const char* what;
    LineTemplate coloured, plain;
    std::vector<std::vector<std::string>> rows;
    std::string colouredBytes, plainBytes;
  };
  const auto both = [](std::initializer_list<Piece> pieces) {
    return std::pair{lineTemplate(pieces), lineTemplate(pieces, Form::kPlain)};
  };
  const auto [fixedC, fixedP] = both({setColour(Colour::LightRed), text("fixed"), resetColour()});
  const auto [stepC, stepP] = both({setColour(Colour::LightRed), text("->"), value(0)});
  const auto [columnsC, columnsP] =
      both({text("|"), leftIn(1, 5), text("|"), rightIn(0, 4), text("|"), value(2), text("."),
            setHue(Colour::Green), value(1)});
  const Case cases[] = {
      {"fixed bytes alone",
       fixedC,
       fixedP,
       {{}, {}},
       red + "fixed\x1b[0m" + red + "fixed\x1b[0m",
       "fixedfixed"},
      {"a text and a value",
       stepC,
       stepP,
       {{"Alpha"}, {""}, {std::string(70, 'x')}},
       red + "->Alpha" + red + "->" + red + "->" + std::string(70, 'x'),
       "->Alpha->->" + std::string(70, 'x')},
      {"values fitted, cut and as they are",
       columnsC,
       columnsP,
       {{"12", "ab", "long value"}, {"123456", "abcdefg", ""}},
       "|ab   |  12|long value.\x1b[32mab\r|abcde|1234|.\x1b[32mabcdefg",
       "|ab   |  12|long value.ab\r|abcde|1234|.abcdefg"},
  };
  for (const Case& c : cases) {
    std::string expected = c.colouredBytes, plainExpected = c.plainBytes;
    // The row break stands in the expectations only to make them readable.
    std::erase(expected, '\r');
    std::erase(plainExpected, '\r');
    EXPECT_EQ(writtenWith<Values::kExact>(c.coloured, c.rows), expected) << c.what;
    EXPECT_EQ(writtenWith<Values::kPadded>(c.coloured, c.rows), expected) << c.what;
    EXPECT_EQ(writtenWith<Values::kExact>(c.plain, c.rows), plainExpected) << c.what;
  }
}

TEST_F(LineTemplateTest, LinesEndWithTheirLineEnd) {
  enter();
  const LineTemplate lines = linesTemplate({{text("one "), value(0)}, {rightIn(0, 3)}}, "\n\r");
  EXPECT_EQ(writtenWith<Values::kExact>(lines, {{"a"}, {"bcde"}}),
            "one a\n\r  a\n\rone bcde\n\rbcd\n\r");
}

}  // namespace
}  // namespace bulletins
