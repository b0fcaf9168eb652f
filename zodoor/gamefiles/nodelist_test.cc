// The node list's record walk and number scan with their end-of-file rules.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "zodoor/gamefiles/nodelist.h"

namespace nodelist {
namespace {

// Lines joined with CR LF, the last one ended too.
std::string linesOf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) (text += line) += "\r\n";
  return text;
}

// A full seven-line record.
std::string record(std::string_view number, std::string_view name) {
  return linesOf({number, name, "Sysop", "555-1212", "x", "y", "z"});
}

using Records = std::vector<std::pair<std::string, std::string>>;

Records walk(std::string_view text) {
  Records seen;
  forEachNode(text, [&](std::string_view number, std::string_view name) {
    seen.emplace_back(number, name);
    return true;
  });
  return seen;
}

TEST(ForEachNode, HandsOverRecordsUnderTheEndOfFileRules) {
  struct Case {
    const char* what;
    std::string text;
    Records records;
  };
  const Case cases[] = {
      {"two full records", record("1", "Alpha") + record("2", "Beta"),
       {{"1", "Alpha"}, {"2", "Beta"}}},
      {"ends right after the second name line", record("1", "Alpha") + linesOf({"2", "Beta"}),
       {{"1", "Alpha"}}},
      {"one line after the last name line", record("1", "Alpha") + linesOf({"2", "Beta", "S"}),
       {{"1", "Alpha"}, {"2", "Beta"}}},
      {"a lone number line at the end", record("1", "Alpha") + linesOf({"2"}), {{"1", "Alpha"}}},
      {"last line without its end", record("1", "Alpha") + "2\r\nBeta\r\nSysop",
       {{"1", "Alpha"}, {"2", "Beta"}}},
      {"lines kept as written", linesOf({" 7 ", "  Spaced Name  ", "x"}),
       {{" 7 ", "  Spaced Name  "}}},
      {"LF line ends", "1\nAlpha\nx\n", {{"1", "Alpha"}}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(walk(c.text), c.records) << c.what;
}

TEST(ForEachNode, TheHandlerCanStopTheWalk) {
  int calls = 0;
  forEachNode(record("1", "A") + record("2", "B") + record("3", "C"),
              [&](std::string_view, std::string_view) { return ++calls < 2; });
  EXPECT_EQ(calls, 2);
}

TEST(LoadNodeNames, NamesNodesInUnbrokenSequence) {
  struct Case {
    const char* what;
    std::string text;
    NodeNames names;
  };
  const Case cases[] = {
      {"two full records", record("1", "Alpha") + record("2", "Beta"), {"Alpha", "Beta"}},
      {"ends right after the second name line", record("1", "Alpha") + linesOf({"2", "Beta"}),
       {"Alpha", "Beta"}},
      {"records numbered 1, 2, 4", record("1", "A") + record("2", "B") + record("4", "D"),
       {"A", "B"}},
      // Line 5 of node 1's record reads 2: line 6 becomes node 2's name.
      {"a stray number inside a record",
       linesOf({"1", "Alpha", "s", "p", "2", "Stray", "z"}) + record("2", "Beta"),
       {"Alpha", "Stray"}},
      {"a number line that is the last line", record("1", "Alpha") + linesOf({"2"}), {"Alpha"}},
      {"blanks around number and name", linesOf({"  1  ", "   Alpha BBS  "}), {"Alpha BBS"}},
      {"garbage before and between records",
       linesOf({"junk", "", "1", "A", "\x01\x02", "x", "2", "B"}), {"A", "B"}},
      {"no records", linesOf({"0", "zero"}), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(loadNodeNames(c.text), c.names) << c.what;
}

TEST(NodeName, AnUnnamedNumberGivesAnEmptyName) {
  NodeNames names = {"Alpha", "Beta"};
  struct Case {
    double number;
    std::string name;
  };
  const Case cases[] = {{1, "Alpha"}, {2, "Beta"}, {3, ""}, {0, ""}, {-1, ""}, {1.5, ""},
                        {1e300, ""}};
  for (const Case& c : cases) EXPECT_EQ(nodeName(names, c.number), c.name) << c.number;
}

TEST(NodeNumber, IgnoresBlanksAndReadsTheNumericPrefix) {
  EXPECT_EQ(nodeNumber(" 12 "), 12);
  EXPECT_EQ(nodeNumber("3 abc"), 3);
  EXPECT_EQ(nodeNumber("abc"), 0);
}

}  // namespace
}  // namespace nodelist
