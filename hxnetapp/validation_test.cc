// Validation of the answers and the capital initials of names.
#include <gtest/gtest.h>

#include "hxnetapp/validation.h"

namespace hx {
namespace {

// An application with every checked answer valid.
NodeApplication valid() {
  NodeApplication a;
  a.bbsPhone = "012-555-0100";
  a.referredBy = "Bob";
  a.city = "Fort Worth";
  a.zip = "76101";
  a.state = "TX";
  a.birthdate = "1965-03-02";
  return a;
}

TEST(Validation, ReplacesWrongAnswersWithErrorTexts) {
  const struct {
    const char* name;
    std::string NodeApplication::*field;
    const char* typed;
    const char* stored;
    bool error;
  } cases[] = {
      {"phone of 6", &NodeApplication::bbsPhone, "555-01", "**  Error  **", true},
      {"phone of 7", &NodeApplication::bbsPhone, "5550100", "5550100", false},
      {"empty referrer", &NodeApplication::referredBy, "", "No one", false},
      {"city with a digit", &NodeApplication::city, "Fort 9", "***  ERROR  ***", true},
      {"empty city", &NodeApplication::city, "", "***  ERROR  ***", true},
      {"zip with a letter first", &NodeApplication::zip, "A1234", "** ERROR **", true},
      {"zip with letters after two digits", &NodeApplication::zip, "12ABC", "12ABC", false},
      {"zip of one digit", &NodeApplication::zip, "1", "** ERROR **", true},
      {"state folded", &NodeApplication::state, "tx", "TX", false},
      {"state with a digit", &NodeApplication::state, "t1", "**", true},
      {"state of one letter", &NodeApplication::state, "T", "**", true},
      {"birthdate with a letter", &NodeApplication::birthdate, "Mar 1965", "***  ERROR  ***", true},
      {"birthdate with slashes", &NodeApplication::birthdate, "03/02/65", "03/02/65", false},
      {"birthdate with a backslash", &NodeApplication::birthdate, "03\\02\\65", "03\\02\\65", false},
      {"empty birthdate", &NodeApplication::birthdate, "", "", false},
  };
  for (const auto& c : cases) {
    NodeApplication a = valid();
    a.*c.field = c.typed;
    validateApplication(a);
    EXPECT_EQ(a.*c.field, c.stored) << c.name;
    EXPECT_EQ(a.errorFlag, c.error) << c.name;
  }
}

TEST(Validation, KeepsTheFlagRaisedBefore) {
  NodeApplication a = valid();
  a.errorFlag = true;
  validateApplication(a);
  EXPECT_TRUE(a.errorFlag);
}

TEST(Validation, ErrorTextsOfZipStateAndBirthdateStayErrors) {
  NodeApplication a = valid();
  a.zip = "** ERROR **";
  a.state = "**";
  a.birthdate = "***  ERROR  ***";
  validateApplication(a);
  EXPECT_TRUE(a.errorFlag);
  EXPECT_EQ(a.zip, "** ERROR **");
  EXPECT_EQ(a.state, "**");
}

TEST(Validation, CapitalisesTheFirstLetterAndEachAfterABlank) {
  EXPECT_EQ(capitaliseWords("jane q public"), "Jane Q Public");
  EXPECT_EQ(capitaliseWords("fort  worth"), "Fort  Worth");
  EXPECT_EQ(capitaliseWords("o'hara-smith"), "O'hara-smith");
  EXPECT_EQ(capitaliseWords(""), "");
}

}  // namespace
}  // namespace hx
