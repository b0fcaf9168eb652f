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

// Line numbers grouped by a key of the line (a field or a pair of fields), found by the key's
// hash; each group keeps file order.
struct LineGroups {
  std::vector<uint64_t> slots;    // 0, or group number + 1 and half of its key's hash; 2^k long
  std::vector<uint32_t> starts;   // group g is numbers[starts[g]] up to numbers[starts[g + 1]]
  std::vector<uint32_t> numbers;  // line numbers, group after group
};

// Look-up tables of one list, each built when a lookup first needs it.
struct Indexes {
  std::optional<LineGroups> byPlanet;
  std::optional<LineGroups> byFoldedName;  // the name with a..z capitalised
};

// A whole list read once. Lookups that are asked many times build an index on first use, so no
// lookup rescans the file; the index keeps every rule of the scan (first or last match, letter
// case). Copies share the text and the indexes.
struct ScoreList {
  std::shared_ptr<const std::string> text;
  std::vector<std::string_view> lines;  // every line in file order without its line end,
                                        // heading lines included; cut with cutLine
  size_t firstEntry = 0;  // the line after the first one holding a hyphen; lines.size() if none
  std::shared_ptr<Indexes> indexes = std::make_shared<Indexes>();
};

// The list's lines; lines end at CR LF or LF.
ScoreList parseScoreList(std::string_view text);

// The path of a list: the game directory joined to the file name.
std::string listPath(std::string_view gameDir, std::string_view fileName);
bool listExists(std::string_view gameDir, std::string_view fileName);
// The list read and parsed; nullopt when it is absent. A read error ends the program.
std::optional<ScoreList> readList(std::string_view gameDir, std::string_view fileName);

struct Leader {
  std::string name;
  std::string value;  // columns 38-46 only
};
// The first line whose rank columns are exactly "  1".
std::optional<Leader> findLeader(const ScoreList& list);

// The value of the first line whose name equals name, letter case ignored.
std::optional<std::string> findByName(const ScoreList& list, std::string_view name);

// The name of every line after the heading, in file order; a blank line gives an empty name.
std::vector<std::string> entryNames(const ScoreList& list);

// Lines of a list that a lookup picked, in file order, without copying them. It points into the
// list, so the list must outlive it.
struct Selection {
  const ScoreList* list = nullptr;
  const uint32_t* first = nullptr;
  const uint32_t* last = nullptr;

  struct Iterator {
    const ScoreList* list;
    const uint32_t* at;
    std::string_view operator*() const { return list->lines[*at]; }
    Iterator& operator++() { return ++at, *this; }
    bool operator==(const Iterator& other) const { return at == other.at; }
  };
  Iterator begin() const { return {list, first}; }
  Iterator end() const { return {list, last}; }
  size_t size() const { return static_cast<size_t>(last - first); }
  bool empty() const { return first == last; }
  std::string_view operator[](size_t i) const { return list->lines[first[i]]; }
};

// The first line whose name equals name, letter case ignored (the line of findByName).
std::optional<std::string_view> firstLineByName(const ScoreList& list, std::string_view name);

// Every line whose planet equals planet (letter case counts), in file order.
Selection playersOfPlanet(const ScoreList& list, std::string_view planet);
Selection playersOfPlanet(const ScoreList&&, std::string_view) = delete;

// The players of a list, each line of it one player's: lines with the same planet and name
// (after blanks are removed, letter case counting) are one player. Other lists' lines are
// matched to them by that key.
struct PlayerTable {
  std::vector<uint64_t> slots;  // as in LineGroups, of the player numbers
  // Each player's planet and name: where they lie in the text of the list, which the table
  // must not outlive.
  struct Key {
    uint32_t planetAt, planetSize, nameAt, nameSize;
  };
  const char* text = nullptr;
  std::vector<Key> keys;
  std::vector<uint32_t> playerOfLine;  // the player number of each line of the list
};
PlayerTable playerTable(const ScoreList& players);
PlayerTable playerTable(const ScoreList&&) = delete;

// The value field of the lines that go with each player of a table in several other lists:
// for player p and list k, the values of the lines of list k with p's planet and name, in file
// order. The values are copied out while each list is read, so that no list's text need be
// kept, and a player's values in all the lists sit side by side.
struct PlayerValues {
  static constexpr uint8_t kNoLine = 0xFF;
  struct Value {
    char bytes[10];          // the value field, which is at most 10 columns wide
    uint8_t size = kNoLine;  // kNoLine: the player has no line in the list
    // Of a player's first value in a list: 0 when it is the only one, otherwise 1 + the place in
    // further of the player's last value there. Of a further value: 1 + the place of the
    // player's next one, the last one leading back to the first, so that a line is added at
    // the end in one step.
    uint32_t more = 0;
  };
  size_t lists = 0;
  std::vector<Value> first;    // of player p in list k: first[p * lists + k]
  std::vector<Value> further;  // the values after the first, of every player and list

  // The values of one player in one list, in file order.
  struct Iterator {
    static constexpr uint32_t kEnd = UINT32_MAX;
    const PlayerValues* values;
    const Value* head;
    uint32_t at;  // 0: head; otherwise 1 + the place in further; kEnd: past the last
    std::string_view operator*() const {
      const Value& v = at == 0 ? *head : values->further[at - 1];
      return {v.bytes, v.size};
    }
    Iterator& operator++() {
      if (at == head->more) {
        at = kEnd;
      } else {
        at = values->further[(at == 0 ? head->more : at) - 1].more;
      }
      return *this;
    }
    bool operator==(const Iterator& other) const { return at == other.at; }
  };
  struct Range {
    Iterator from;
    Iterator begin() const { return from; }
    Iterator end() const { return {from.values, from.head, Iterator::kEnd}; }
    bool empty() const { return from.at == Iterator::kEnd; }
  };
  const Value* row(uint32_t player) const { return first.data() + player * lists; }
  Range of(uint32_t player, size_t list) const {
    const Value* head = row(player) + list;
    return {{this, head, head->size == kNoLine ? Iterator::kEnd : 0}};
  }
};
// Room for the values of every player of the table in lists lists, none added yet.
PlayerValues playerValues(const PlayerTable& table, size_t lists);
// Adds the lines of a text of list list; a list's texts are added in file order.
void addLines(PlayerValues& values, const PlayerTable& table, size_t list, std::string_view text);
// Adds every line of the list fileName of the game directory as list list, reading it a piece
// at a time through buffer; false when the list is absent. A read error ends the program.
bool readPlayerValues(std::string_view gameDir, std::string_view fileName, const PlayerTable& table,
                      size_t list, PlayerValues& values, dos::LineBuffer& buffer);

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
