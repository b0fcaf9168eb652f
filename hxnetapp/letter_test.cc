// Letter: file names, the age figure against today's year, the nodelist line.
#include <gtest/gtest.h>

#include "hxnetapp/letter.h"

namespace hx {
namespace {

TEST(Letter, FileNameIsTheStartOfTheLastWordOrTheDefault) {
  const struct {
    const char* sysopName;
    const char* fileName;
  } cases[] = {
      {"Jane Q Public", "Public.NAP"},
      {"Maximilian Featherstonehaugh", "Feathers.NAP"},
      {"Cher", "Newhxnet.NAP"},
      {"", "Newhxnet.NAP"},
      {"Jane Public ", "Newhxnet.NAP"},
      {"Jane O'Hara-Smith", "O'Hara-S.NAP"},
      {"Jane ../../etc", "Newhxnet.NAP"},
      {"Jane a/b", "Newhxnet.NAP"},
      {"Jane Pub.lic", "Newhxnet.NAP"},
      {"Jane Pub*", "Newhxnet.NAP"},
      {"Jane M\x81ller", "M\x81ller.NAP"},
  };
  for (const auto& c : cases) EXPECT_EQ(applicationFileName(c.sysopName), c.fileName) << c.sysopName;
}

TEST(Letter, AgeFigureSubtractsFromThisYearsLastTwoDigits) {
  const struct {
    const char* birthdate;
    int year;
    const char* figure;
  } cases[] = {
      {"1965-03-02", 2026, "       AA : 61"},
      {"1988-07-14", 2026, "       AA : 38"},
      {"2001-01-01", 2026, "       AA : 25"},
      {"2020", 2026, "6"},        // tens digit 0: the units follow the birthdate directly
      {"2026", 2026, "0"},
      {"19", 2026, ""},           // neither digit there
      {"196", 2026, "       AA : 5"},  // no units digit, borrow taken
      {"03/02/65", 2026, "6"},   // a slash in third place gives no tens
      {"1999", 2026, "       AA : 27"},
      {"1965", 1993, "       AA : 28"},  // the figures of the first release
      {"1970", 1993, "       AA : 23"},
      {"1988", 1993, "5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ageFigure(c.birthdate, c.year), c.figure) << c.birthdate << " in " << c.year;
  }
}

NodeApplication darkStar() {
  NodeApplication a;
  a.bbsName = "Dark Star";
  a.city = "Fort Worth";
  a.state = "TX";
  a.sysopName = "Jane Public";
  a.bbsPhone = "012-555-0100";
  a.maxBaud = "9600";
  a.modemFlags = "HST,V42b";
  a.crashMail = 'Y';
  a.mailOnly = 'N';
  a.listedOnly = 'N';
  a.mailerFlag = "XX";
  return a;
}

TEST(Letter, NodelistLineJoinsTheFieldsAndFlags) {
  EXPECT_EQ(nodelistLine(darkStar()),
            "999,Dark_Star,Fort_Worth_TX,Jane_Public,1-012-555-0100,9600,CM,XX,HST,V42b");

  NodeApplication a = darkStar();
  a.bbsPhone = "1-012-555-0100";
  a.crashMail = 'N';
  a.mailOnly = 'Y';
  a.listedOnly = 'Y';
  a.mailerFlag.clear();
  a.modemFlags.clear();
  EXPECT_EQ(nodelistLine(a), "999,Dark_Star,Fort_Worth_TX,Jane_Public,1-012-555-0100,9600,MO,LO");
}

TEST(Letter, HasThirtyOneDosLines) {
  NodeApplication a = darkStar();
  a.referredBy = "No one";
  std::string text = applicationLetter(a, 2026);
  std::size_t lines = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 31u);
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
  EXPECT_NE(text.find("\r\nReferred by................. No one at  \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nAccept netmail from......... Any system\r\n"), std::string::npos);
}

}  // namespace
}  // namespace hx
