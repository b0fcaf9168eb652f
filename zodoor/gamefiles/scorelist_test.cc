// Score list columns, the heading rule and each lookup's matching rule.
#include "zodoor/gamefiles/scorelist.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scratch_test.h"
#include "zodoor/gamefiles/scorelist_internal.h"

namespace scorelist {
namespace {

// A list line laid out as the game writes it: rank, name, value and planet at their columns,
// the value left-aligned in its ten columns.
std::string entry(std::string_view rank, std::string_view name, std::string_view value,
                  std::string_view planet = {}) {
  std::string line =
      " " + std::string(3 - std::min<size_t>(3, rank.size()), ' ') + std::string(rank);
  line += "  " + std::string(name) + std::string(30 - std::min<size_t>(30, name.size()), ' ');
  line += " " + std::string(value) + std::string(10 - std::min<size_t>(10, value.size()), ' ');
  if (!planet.empty()) line += "    " + std::string(planet);
  return line;
}

std::string listOf(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

const std::string kHeading = " Rank  Empire                         Net Worth    Planet\r\n"
                             "-----------------------------------------------------------\r\n";

TEST(ScoreListColumns, FieldsAreCutAtFixedColumns) {
  struct Case {
    std::string line;
    std::string rank, name, value, leaderValue, planet;
  };
  const Case cases[] = {
      {entry("1", "Red Dawn", "12345", "Alpha BBS"), "  1", "Red Dawn", "12345", "12345",
       "Alpha BBS"},
      // A value that fills all ten columns loses its last character for the top lists only.
      {entry("12", "Blue", "1234567890", "Beta"), " 12", "Blue", "1234567890", "123456789",
       "Beta"},
      // 51 characters or fewer: no planet.
      {entry("3", "Green", "7") + "   ", "  3", "Green", "7", "7", ""},
      // Shorter than the name columns.
      {"   2  Ab", "  2", "Ab", "", "", ""},
      {"", "", "", "", "", ""},
      // A name of 30 characters and a planet of 40 are kept whole, blanks around them removed.
      {entry("4", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "5", "  " + std::string(40, 'P') + "  "),
       "  4", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "5", "5", std::string(40, 'P')},
  };
  for (const Case& c : cases) {
    ScoreList list = parseScoreList(c.line);
    ASSERT_EQ(list.lines.size(), c.line.empty() ? 0u : 1u) << c.line;
    if (c.line.empty()) continue;
    const StandingsLine cut = cutLine(list.lines[0]);
    EXPECT_EQ(cut.rank, c.rank) << c.line;
    EXPECT_EQ(cut.name, c.name) << c.line;
    EXPECT_EQ(cut.value, c.value) << c.line;
    EXPECT_EQ(cut.leaderValue, c.leaderValue) << c.line;
    EXPECT_EQ(cut.planet, c.planet) << c.line;
  }
}

TEST(ScoreListColumns, LinesEndAtCrLfOrLfAndKeepOtherBytes) {
  std::string nulName = "Nul";
  nulName += '\0';
  nulName += "Name";
  std::string text = entry("1", nulName, "5", "P\x01Q") + "\n" + entry("2", "Two", "6", "P") +
                     "\r\n" + std::string(1 << 20, 'x');
  ScoreList list = parseScoreList(text);
  ASSERT_EQ(list.lines.size(), 3u);
  EXPECT_EQ(nameField(list.lines[0]), nulName);
  EXPECT_EQ(planetField(list.lines[0]), "P\x01Q");
  EXPECT_EQ(planetField(list.lines[1]), "P");
  EXPECT_EQ(planetField(list.lines[2]).size(), (1u << 20) - 51);
}

TEST(FindLeader, TakesTheFirstLineRankedExactlyOne) {
  struct Case {
    std::string text;
    std::optional<std::string> name, value;
  };
  const Case cases[] = {
      {kHeading + listOf({entry("1", "First", "100"), entry("1", "Second", "90")}), "First",
       "100"},
      // The digit 1 in the first or second rank column does not count.
      {kHeading + listOf({" 1    Left  ", "  1     Mid", entry("1", "Right", "1234567890")}),
       "Right", "123456789"},
      {kHeading + listOf({entry("2", "Two", "5"), entry("10", "Ten", "1")}), std::nullopt,
       std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<Leader> leader = findLeader(parseScoreList(c.text));
    ASSERT_EQ(leader.has_value(), c.name.has_value()) << c.text;
    if (!leader) continue;
    EXPECT_EQ(leader->name, *c.name);
    EXPECT_EQ(leader->value, *c.value);
  }
}

// The value field of the line that the look-up by name finds, as the comparison screens show it.
std::optional<std::string> valueByName(const ScoreList& list, std::string_view name) {
  const std::optional<std::string_view> line = firstLineByName(list, name);
  if (!line) return std::nullopt;
  return std::string(valueField(*line));
}

TEST(FirstLineByName, IgnoresCaseAndBlanksAndTakesTheFirst) {
  ScoreList list = parseScoreList(kHeading + listOf({
                                                 entry("1", "Red Dawn", "300", "Alpha"),
                                                 entry("2", "Blue Moon", "200", "Beta"),
                                                 entry("3", "RED DAWN", "100", "Gamma"),
                                                 entry("4", "  Grey Owl", "50", "Delta"),
                                                 entry("5", "green tea", "40", "Delta"),
                                             }));
  struct Case {
    std::string query;
    std::optional<std::string> value;
  };
  const Case cases[] = {
      {"Red Dawn", "300"},    {"  red dawn ", "300"},      {"BLUE MOON", "200"},
      {"Blue", std::nullopt}, {"Red  Dawn", std::nullopt}, {"", std::nullopt},
      {"grey owl", "50"},     {"Owl", std::nullopt},       {"GREEN TEA", "40"},
  };
  for (const Case& c : cases) EXPECT_EQ(valueByName(list, c.query), c.value) << c.query;
}

TEST(EntryNames, YieldsEveryLineAfterTheFirstHyphenLine) {
  struct Case {
    std::string text;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {kHeading + listOf({entry("1", "One", "5"), "", entry("2", "Two", "4")}), {"One", "", "Two"}},
      // Two heading lines before the rule; a hyphen in an entry after it changes nothing.
      {listOf({"  Title", " Rank Name", "======", "------", entry("1", "Jean-Luc", "5"),
               entry("2", "X", "1")}),
       {"Jean-Luc", "X"}},
      {listOf({"  Title", entry("1", "One", "5")}), {}},
      {kHeading, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(entryNames(parseScoreList(c.text)), c.names) << c.text;
  }
}

TEST(PlayersOfPlanet, ComparesExactlyAndKeepsFileOrder) {
  ScoreList list = parseScoreList(kHeading + listOf({
                                                 entry("1", "Red", "30", "Alpha BBS"),
                                                 entry("2", "Blue", "20", "alpha bbs"),
                                                 entry("3", "Green", "10", "  Alpha BBS  "),
                                                 entry("4", "Red", "5", "Alpha BBS"),
                                                 entry("5", "Short", "1"),
                                             }));
  struct Case {
    std::string planet;
    std::vector<std::string> empires;
  };
  const Case cases[] = {
      {"Alpha BBS", {"Red", "Green", "Red"}},
      {" Alpha BBS ", {"Red", "Green", "Red"}},
      {"alpha bbs", {"Blue"}},
      {"Alpha", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> empires;
    for (std::string_view line : playersOfPlanet(list, c.planet))
      empires.emplace_back(nameField(line));
    EXPECT_EQ(empires, c.empires) << c.planet;
  }
}

// A player's values in a list are those of the lines with the player's planet and name, blanks
// at both ends removed and letter case counting, in file order.
TEST(PlayerValues, MatchPlanetAndNameExactlyInFileOrder) {
  const std::string listText = kHeading + listOf({
                                              entry("1", "Red", "30", "Alpha"),
                                              entry("2", "red", "20", "Alpha"),
                                              entry("3", "Red", "10", "Beta"),
                                              entry("4", "Red", "5", "Alpha"),
                                          });
  struct Case {
    std::string planet, empire;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {"Alpha", "Red", {"30", "5"}},
      {"Alpha", "  Red ", {"30", "5"}},
      {"Alpha", "RED", {}},
      {"Beta", "Red", {"10"}},
      {"beta", "Red", {}},
  };
  // A player list of one line for each case.
  std::string playersText;
  for (const Case& c : cases) playersText += entry("1", c.empire, "0", c.planet) + "\r\n";
  const ScoreList players = parseScoreList(playersText);
  const PlayerTable table = playerTable(players);
  PlayerValues values = playerValues(table, 1);
  addLines(values, table, 0, listText);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    std::vector<std::string> found;
    for (std::string_view value : values.of(table.playerOfLine[i], 0)) found.emplace_back(value);
    EXPECT_EQ(found, c.values) << c.planet << "/" << c.empire;
  }
}

// The values found for all players at once are those of the lines with each one's planet and
// name: same planet and name after blanks are removed, letter case counting, every match in
// file order, and players with the same planet and name sharing their values. A list may come
// in several texts, and each list's values are kept apart.
TEST(PlayerValues, AreTheValuesOfTheLinesWithEachPlayersPlanetAndName) {
  const ScoreList players = parseScoreList(kHeading + listOf({
                                                          entry("1", "Red", "1", "Alpha"),
                                                          entry("2", "Blue", "2", "Alpha"),
                                                          entry("3", "Red", "3", "Beta"),
                                                          entry("4", "  Red", "4", "Alpha "),
                                                          entry("5", "Gone", "5", "Alpha"),
                                                          entry("6", "", "6"),
                                                      }));
  const std::string listText = kHeading + listOf({
                                              entry("1", "Red", "10", "Alpha"),
                                              entry("2", "red", "20", "Alpha"),
                                              entry("3", "Red", "30", "Beta"),
                                              entry("4", "Blue", "40", "Alpha"),
                                              entry("5", "Red", "50", " Alpha"),
                                              entry("6", "Red", "60", "alpha"),
                                              entry("7", "", "70"),
                                              entry("8", "Red", "1234567890123", "Alpha"),
                                          });
  const ScoreList list = parseScoreList(listText);
  const ScoreList other =
      parseScoreList(listOf({entry("1", "Blue", "7", "Alpha"), entry("2", "Red", "8", "Beta")}));
  const PlayerTable table = playerTable(players);
  PlayerValues values = playerValues(table, 2);
  // The first list in two texts cut after a line end, the second in one.
  const size_t cut = listText.find("\r\n", listText.find("Beta")) + 2;
  addLines(values, table, 0, std::string_view(listText).substr(0, cut));
  addLines(values, table, 0, std::string_view(listText).substr(cut));
  addLines(values, table, 1, *other.text);
  for (uint32_t i = 0; i < players.lines.size(); ++i) {
    const StandingsLine player = cutLine(players.lines[i]);
    for (const auto& [k, looked] : {std::pair{0, &list}, {1, &other}}) {
      std::vector<std::string_view> joined, lookedUp;
      for (std::string_view value : values.of(table.playerOfLine[i], k)) joined.push_back(value);
      for (std::string_view line : looked->lines) {
        const StandingsLine other = cutLine(line);
        if (other.planet == player.planet && other.name == player.name)
          lookedUp.push_back(other.value);
      }
      EXPECT_EQ(joined, lookedUp) << players.lines[i] << " in list " << k;
    }
  }
  // Red on Alpha: its own lines and the one with a blank before the planet, the long value cut
  // to its ten columns; Gone: none.
  std::vector<std::string> red;
  for (std::string_view value : values.of(table.playerOfLine[2], 0)) red.emplace_back(value);
  EXPECT_EQ(red, (std::vector<std::string>{"10", "50", "1234567890"}));
  EXPECT_EQ(table.playerOfLine[5], table.playerOfLine[2]);
  EXPECT_TRUE(values.of(table.playerOfLine[6], 0).empty());
  EXPECT_EQ(values.row(table.playerOfLine[3])[1].more, 0u);  // Blue: one line in the other list
}

// A planet's rows: each of its players' lines in file order, with every combination of the
// player's values in the other lists (the first list outermost), added after the rows there
// are; a player missing from one of the lists has none, and a missing list makes no table.
using PlayerLists = testsupport::ScratchDirTest;
TEST_F(PlayerLists, RowsOfAPlanetCombineEachPlayersValuesInFileOrder) {
  const std::string& dir = dir_;
  const auto write = [&](const char* name, std::initializer_list<std::string> lines) {
    std::ofstream(dir + "/" + name, std::ios::binary) << kHeading + listOf(lines);
  };
  write("PLYSCORE.TXT", {entry("1", "Red", "100", "Alpha"), entry("2", "Blue", "90", "Beta"),
                         entry("3", "Gone", "80", "Alpha"), entry("4", "Blue", "70", "Alpha")});
  write("ONE.TXT", {entry("1", "Red", "r1", "Alpha"), entry("2", "Blue", "b1", "Alpha"),
                    entry("3", "Red", "r2", "Alpha"), entry("4", "Blue", "x", "Beta")});
  write("TWO.TXT", {entry("1", "Red", "s1", "Alpha"), entry("2", "Red", "s2", "Alpha"),
                    entry("3", "Blue", "t", "Alpha"), entry("4", "Gone", "g", "Alpha"),
                    entry("5", "Blue", "y", "Beta")});
  const std::string_view others[] = {"ONE.TXT", "TWO.TXT"};
  const std::optional<PlayersWithValues> lists = readPlayersWithValues(dir, "PLYSCORE.TXT", others);
  ASSERT_TRUE(lists.has_value());
  std::vector<std::string_view> rows;
  rowsOfPlanet(*lists, "Alpha", rows);
  EXPECT_EQ(rows, (std::vector<std::string_view>{"Red", "100", "r1", "s1",  //
                                                 "Red", "100", "r1", "s2",  //
                                                 "Red", "100", "r2", "s1",  //
                                                 "Red", "100", "r2", "s2",  //
                                                 "Blue", "70", "b1", "t"}));
  rows.clear();
  rowsOfPlanet(*lists, "Beta", rows);
  EXPECT_EQ(rows, (std::vector<std::string_view>{"Blue", "90", "x", "y"}));
  rowsOfPlanet(*lists, "alpha", rows);
  EXPECT_EQ(rows.size(), 4u);
  const std::string_view missing[] = {"ONE.TXT", "NONE.TXT"};
  EXPECT_FALSE(readPlayersWithValues(dir, "PLYSCORE.TXT", missing).has_value());
}

// A list is read once while it stays as it was: the next read gives the same text without
// reading it again, and a list written since (even one of the same size), or gone, is read anew.
using ReadList = testsupport::ScratchDirTest;
TEST_F(ReadList, IsReadAgainOnlyWhenItsSizeOrTimeChanged) {
  const std::string& dir = dir_;
  const std::string path = dir + "/PLYWORTH.TXT";
  const auto write = [&](const std::string& name) {
    std::ofstream(path, std::ios::binary) << kHeading + listOf({entry("1", name, "30", "Alpha")});
  };
  write("Red");
  // Written well before it is read (see the next test for one written just now).
  std::filesystem::last_write_time(
      path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const std::optional<ScoreList> first = readListIfThere(dir, kPlyWorth);
  ASSERT_TRUE(first.has_value());
  const std::optional<ScoreList> again = readList(dir, kPlyWorth);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->text, first->text);  // the same read
  // The same size, written a second later.
  write("Tan");
  std::filesystem::last_write_time(
      path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
  const std::optional<ScoreList> changed = readListIfThere(dir, kPlyWorth);
  ASSERT_TRUE(changed.has_value());
  EXPECT_EQ(cutLine(changed->lines[changed->firstEntry]).name, "Tan");
  std::filesystem::remove(path);
  EXPECT_FALSE(readListIfThere(dir, kPlyWorth).has_value());
  EXPECT_FALSE(readList(dir, kPlyWorth).has_value());
}

// A list written just now may be written again in the same tick of the file system's clock (2
// seconds on FAT) at the same size, and keep its stamp: it is not kept, and the next read reads it
// anew.
TEST_F(ReadList, OneWrittenJustNowIsReadAgainAtTheSameSizeAndTime) {
  const std::string& dir = dir_;
  const std::string path = dir + "/PLYWORTH.TXT";
  const std::filesystem::file_time_type now = std::filesystem::file_time_type::clock::now();
  for (const char* name : {"Red", "Tan"}) {
    std::ofstream(path, std::ios::binary) << kHeading + listOf({entry("1", name, "30", "Alpha")});
    std::filesystem::last_write_time(path, now);
    const std::optional<ScoreList> read = readListIfThere(dir, kPlyWorth);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(cutLine(read->lines[read->firstEntry]).name, name);
  }
}

TEST(ValueNumber, RoundsHalvesToEvenAndStopsAtTheFirstNonDigit) {
  struct Case {
    std::string value;
    int32_t number;
  };
  const Case cases[] = {{"12.5", 12}, {"13.5", 14}, {"1,234", 1}, {"", 0}, {"abc", 0},
                        {"-2.5", -2}, {"7", 7}};
  for (const Case& c : cases) EXPECT_EQ(valueNumber(c.value), c.number) << c.value;
}

using NetWorthNumbers = std::vector<std::optional<int32_t>>;

// The net worths of empires looked up together, as the spy scan looks them up.
NetWorthNumbers netWorthsOf(const NetWorths& worths, const std::vector<std::string>& empires) {
  const std::vector<std::string_view> names(empires.begin(), empires.end());
  std::vector<const NetWorths::Entry*> found(names.size());
  findNetWorths(worths, names, found);
  NetWorthNumbers numbers;
  for (const NetWorths::Entry* entry : found)
    numbers.push_back(entry ? std::optional(netWorthOf(*entry)) : std::nullopt);
  return numbers;
}

TEST(LastMatchLookups, NetWorthsCompareExactlyLastNumberByNameFoldsCase) {
  ScoreList list = parseScoreList(kHeading + listOf({
                                                 entry("1", "Red", "30", "Alpha"),
                                                 entry("2", "RED", "20.5", "Beta"),
                                                 entry("3", "Red", "13.5", "Gamma"),
                                                 entry("4", "red", "1,999", "Delta"),
                                             }));
  NetWorths worths;
  addNetWorthLines(worths, *list.text);
  EXPECT_EQ(netWorthsOf(worths, {"Red", " RED ", "Blue"}), (NetWorthNumbers{14, 20, std::nullopt}));
  EXPECT_EQ(lastNumberByName(list, "Red"), 1);
  EXPECT_EQ(lastNumberByName(list, "  rEd"), 1);
  EXPECT_EQ(lastNumberByName(list, "Blue"), 0);
  // The first-match lookup on the same list still sees the first line.
  EXPECT_EQ(valueByName(list, "red"), "30");
}

// The leader panels read a list only as far as its leader, and find what findLeader finds in
// the whole list: in a list larger than a piece read, with the leader at the top, past the first
// piece or nowhere, in a small list, and in a list changed since it was read whole.
using ReadLeader = testsupport::ScratchDirTest;
TEST_F(ReadLeader, IsWhatTheWholeListGivesReadOnlyAsFarAsTheLeader) {
  const std::string& dir = dir_;
  std::string others;
  for (int i = 0; i < 2000; ++i)
    others += entry("2", "Also Ran " + std::to_string(i), "7") + "\r\n";
  ASSERT_GT(others.size(), dos::kLinePiece);
  struct Case {
    std::string what, text;
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {"leader at the top", kHeading + listOf({entry("1", "Top Dog", "9,999", "Alpha")}) + others,
       "Top Dog"},
      {"leader past the first piece",
       kHeading + others + listOf({entry("1", "Late Bloom", "12", "Beta")}), "Late Bloom"},
      {"no leader", kHeading + others, std::nullopt},
      {"small list", kHeading + listOf({entry("1", "Small", "3")}), "Small"},
  };
  for (const Case& c : cases) {
    std::ofstream(dir + "/PLYSCORE.TXT", std::ios::binary | std::ios::trunc) << c.text;
    // A second later each time, so that no list read before is taken for this one.
    std::filesystem::last_write_time(
        dir + "/PLYSCORE.TXT",
        std::filesystem::file_time_type::clock::now() + std::chrono::seconds(&c - cases + 1));
    const std::optional<ListLeader> read = readLeaderIfThere(dir, kPlyScore);
    ASSERT_TRUE(read.has_value()) << c.what;
    const std::optional<Leader> whole = findLeader(parseScoreList(c.text));
    ASSERT_EQ(read->leader.has_value(), c.name.has_value()) << c.what;
    ASSERT_EQ(whole.has_value(), c.name.has_value()) << c.what;
    if (!c.name) continue;
    EXPECT_EQ(read->leader->name, *c.name) << c.what;
    EXPECT_EQ(read->leader->name, whole->name) << c.what;
    EXPECT_EQ(read->leader->value, whole->value) << c.what;
  }

  // A list read whole and then written again gives the new leader.
  ASSERT_TRUE(readListIfThere(dir, kPlyScore).has_value());
  std::ofstream(dir + "/PLYSCORE.TXT", std::ios::binary | std::ios::trunc)
      << kHeading + listOf({entry("1", "New Top", "4")}) + others;
  const std::optional<ListLeader> changed = readLeaderIfThere(dir, kPlyScore);
  ASSERT_TRUE(changed && changed->leader);
  EXPECT_EQ(changed->leader->name, "New Top");

  // No list, or a folder in its place, is none to read.
  EXPECT_FALSE(readLeaderIfThere(dir, kPlyReg).has_value());
  std::filesystem::create_directories(dir + "/PLYREG.TXT");
  EXPECT_FALSE(readLeaderIfThere(dir, kPlyReg).has_value());
}

TEST_F(ReadList, AnAbsentListIsNotAnError) {
  const std::string& dir = dir_;
  {
    std::ofstream out(dir + "/plyworth.txt", std::ios::binary);
    out << kHeading << entry("1", "Red", "30", "Alpha") << "\r\n";
  }
  EXPECT_FALSE(readList(dir, kPlyScore).has_value());
  EXPECT_FALSE(listExists(dir, kPlyScore));
  // A DOS directory text and a name in another case still find the file.
  std::optional<ScoreList> list = readList(dir + "\\", kPlyWorth);
  ASSERT_TRUE(list.has_value());
  EXPECT_TRUE(listExists(dir, kPlyWorth));
  dos::LineBuffer buffer;
  std::optional<NetWorths> worths = readNetWorths(dir + "\\", buffer);
  ASSERT_TRUE(worths.has_value());
  EXPECT_EQ(netWorthsOf(*worths, {"Red"}), NetWorthNumbers{30});
  EXPECT_FALSE(readNetWorths(dir + "/none", buffer).has_value());
}

// Net worths of thousands of empires, given in texts of a few lines each, find each empire's
// last line: the table grows as the names come, and the names stay apart.
TEST(LastMatchLookups, NetWorthsOfManyEmpiresTakeEachOnesLastLine) {
  NetWorths worths;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 3000; i += 3) {
      std::string text;
      for (int k = i; k < i + 3; ++k)
        text += entry("1", "Empire " + std::to_string(k), std::to_string(k * 10 + round)) + "\r\n";
      addNetWorthLines(worths, text);
    }
  }
  // All of them looked up together, and one more that has no line.
  std::vector<std::string> empires;
  for (int k = 0; k <= 3000; ++k) empires.push_back("Empire " + std::to_string(k));
  const NetWorthNumbers found = netWorthsOf(worths, empires);
  for (int k = 0; k < 3000; ++k) ASSERT_EQ(found[k], k * 10 + 1) << k;
  EXPECT_EQ(found[3000], std::nullopt);
  EXPECT_EQ(netWorthsOf(NetWorths{}, {"Empire 1"}), NetWorthNumbers{std::nullopt});
}

}  // namespace
}  // namespace scorelist

namespace scorelist {
namespace {

TEST(ScoreListCopies, OutliveTheListTheyWereCopiedFrom) {
  std::optional<ScoreList> original =
      parseScoreList(kHeading + listOf({entry("1", "Red", "30", "Alpha")}));
  EXPECT_EQ(playersOfPlanet(*original, "Alpha").size(), 1u);  // builds the shared index
  ScoreList copy = *original;
  original.reset();
  Selection found = playersOfPlanet(copy, "Alpha");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(valueField(found[0]), "30");
  EXPECT_EQ(found[0].data(), copy.lines[2].data());  // after the two heading lines
}

}  // namespace
}  // namespace scorelist
