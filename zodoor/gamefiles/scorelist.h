// The game's ranked score lists: fixed columns, the heading rule and the named lookups.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zodoor/base/dosfile.h"

namespace scorelist {

// A line of each of 255 planets' 25 empires, or of a league's nodes, fits many times within
// this; a file past it is no score list.
inline constexpr size_t kMaxListBytes = 16 << 20;

// The six planet lists.
inline constexpr std::string_view kBbsReg = "BBSREG.TXT";
inline constexpr std::string_view kBbsWorth = "BBSWORTH.TXT";
inline constexpr std::string_view kBbsScore = "BBSSCORE.TXT";
inline constexpr std::string_view kWorthPly = "WORTHPLY.TXT";
inline constexpr std::string_view kScorePly = "SCOREPLY.TXT";
inline constexpr std::string_view kRegPlay = "REGPLAY.TXT";
// The five player (empire) lists.
inline constexpr std::string_view kPlyReg = "PLYREG.TXT";
inline constexpr std::string_view kWorthReg = "WORTHREG.TXT";
inline constexpr std::string_view kScoreReg = "SCOREREG.TXT";
inline constexpr std::string_view kPlyWorth = "PLYWORTH.TXT";
inline constexpr std::string_view kPlyScore = "PLYSCORE.TXT";

// One line of a list cut into its columns. Every field except rank has its blanks removed at
// both ends; a line too short for a field gives a shortened or empty field. The views point
// into the list that holds the line.
struct StandingsLine {
  std::string_view rank;         // columns 2-4 exactly as written ("  1" for the leader)
  std::string_view name;         // columns 7-36: planet or empire name
  std::string_view value;        // columns 38-47: the ranked figure as the game wrote it
  std::string_view leaderValue;  // columns 38-46: the value as the top lists show it
  std::string_view planet;       // column 52 to the end: the empire's planet (player lists)
};

// The fields of a line (without its line end), each cut from its columns when asked for.
std::string_view rankField(std::string_view line);
std::string_view nameField(std::string_view line);
std::string_view valueField(std::string_view line);
std::string_view leaderValueField(std::string_view line);
std::string_view planetField(std::string_view line);
// All of them at once.
StandingsLine cutLine(std::string_view line);

// The look-up tables of a list, each built when a look-up first needs it.
struct Indexes;
std::shared_ptr<Indexes> newIndexes();

// A whole list read once. The look-up of a planet's lines, asked for every planet of a
// bulletin, builds an index on first use, so that it never rescans the file; a look-up by name,
// asked a few times in a visit, goes through the lines. Copies share the text and the indexes.
struct ScoreList {
  std::shared_ptr<const std::string> text;
  std::vector<std::string_view> lines;  // every line in file order without its line end,
                                        // heading lines included; cut with cutLine
  size_t firstEntry = 0;  // the line after the first one holding a hyphen; lines.size() if none
  std::shared_ptr<Indexes> indexes = newIndexes();
};

// The list's lines; lines end at CR LF or LF.
ScoreList parseScoreList(std::string_view text);

// The path of a list: the game directory joined to the file name.
std::string listPath(std::string_view gameDir, std::string_view fileName);
bool listExists(std::string_view gameDir, std::string_view fileName);
// The list read and parsed; nullopt when it is absent, cannot be read or holds more than
// kMaxListBytes (errno tells why). A
// list is read again only when its size or time has changed since the last read, which a door
// visit's screens share: a copy of that read is given meanwhile.
std::optional<ScoreList> readListIfThere(std::string_view gameDir, std::string_view fileName);
// The same, a read error ending the program.
std::optional<ScoreList> readList(std::string_view gameDir, std::string_view fileName);

struct Leader {
  std::string name;
  std::string value;  // columns 38-46 only
};
// The first line whose rank columns are exactly "  1".
std::optional<Leader> findLeader(const ScoreList& list);
// What findLeader finds in the list fileName of the game directory, which is read only as far
// as the leader's line: the leader panels need no more. A list held from an earlier read whose
// size and time are unchanged is not read at all. nullopt when the list is absent, cannot be
// read or holds more than kMaxListBytes (errno tells why), as for readListIfThere.
struct ListLeader {
  std::optional<Leader> leader;  // none when no line ranks first
};
std::optional<ListLeader> readLeaderIfThere(std::string_view gameDir, std::string_view fileName);

// The name of every line after the heading, in file order; a blank line gives an empty name.
std::vector<std::string> entryNames(const ScoreList& list);

// The first line whose name equals name, letter case ignored.
std::optional<std::string_view> firstLineByName(const ScoreList& list, std::string_view name);

// A list's players with the value fields of their lines in several other lists, read once: the
// league bulletin's PLYSCORE.TXT with the other four player lists. Lines with the same planet and
// name (after blanks are removed, letter case counting) are one player, and the other lists'
// lines are matched to the players by that key.
struct PlayerValueTables;
struct PlayersWithValues {
  ScoreList players;
  size_t others = 0;                                // the number of other lists
  std::shared_ptr<const PlayerValueTables> tables;  // the players and their values
};
// The players list and the others of the game directory; nullopt when any of them is absent. A
// read error ends the program.
std::optional<PlayersWithValues> readPlayersWithValues(std::string_view gameDir,
                                                       std::string_view playersFile,
                                                       std::span<const std::string_view> others);

// The rows of the players of a planet: for each line of the players list whose planet equals
// planet (letter case counts), in file order, every complete combination of its player's values
// in the other lists, the first list's outermost, each list's values in file order; a player
// without a line in one of the lists has none. A row is 2 + others views: the line's name and
// value fields, then one value of each other list in their order. The rows are added one after
// another at the end of rows; they point into lists, which must outlive them.
void rowsOfPlanet(const PlayersWithValues& lists, std::string_view planet,
                  std::vector<std::string_view>& rows);

// The number of a value text: its numeric prefix rounded to a whole number, halves to even.
// A number beyond 32 bits ends the program with the overflow error.
int32_t valueNumber(std::string_view value);

// PLYWORTH.TXT as the spy scan looks empires up in it: for each name, the value field of the
// last line with that name (letter case counts). The list is read a piece at a time and only
// the names and values are kept.
struct NetWorths {
  std::vector<uint64_t> slots;  // as in LineGroups, of the entries; grows with them
  struct Entry {
    uint32_t nameAt;  // in names
    uint8_t nameSize;
    uint8_t valueSize;
    char value[10];
  };
  std::vector<Entry> entries;
  std::string names;  // every entry's name, one after another
};
// Adds the lines of a text of the list; a list's texts are added in file order.
void addNetWorthLines(NetWorths& worths, std::string_view text);
// PLYWORTH.TXT of the game directory, read through buffer; nullopt when it is absent. A read
// error ends the program.
std::optional<NetWorths> readNetWorths(std::string_view gameDir, dos::LineBuffer& buffer);
// The entries of several empires (nullptr for one without a line): an empire's is that of the
// last line whose name equals the empire's (letter case counts). The memory of all of them is
// asked for together, so that it arrives together.
void findNetWorths(const NetWorths& worths, std::span<const std::string_view> empires,
                   std::span<const NetWorths::Entry*> found);
// The number of an entry's value. A number beyond 32 bits ends the program with the overflow
// error.
int32_t netWorthOf(const NetWorths::Entry& entry);

// The number of the last line whose name equals name, letter case ignored; 0 when none does.
int32_t lastNumberByName(const ScoreList& list, std::string_view name);

}  // namespace scorelist
