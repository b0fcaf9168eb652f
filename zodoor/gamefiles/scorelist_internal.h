// The inside of the score lists that their tests reach: the look-up tables, the players with
// their values in other lists and the planet's lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zodoor/base/dosfile.h"
#include "zodoor/gamefiles/scorelist.h"

namespace scorelist {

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
};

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

struct PlayerValueTables {
  PlayerTable table;
  PlayerValues values;
};

}  // namespace scorelist
