// The game's ranked score lists: fixed columns, the heading rule and the named lookups.
#include "zodoor/gamefiles/scorelist.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <map>

#include "zodoor/base/bytes8.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/base/fatal.h"
#include "zodoor/base/text.h"
#include "zodoor/gamefiles/scorelist_internal.h"

namespace scorelist {

namespace {

// The first column of a line's name.
constexpr size_t kNameColumn = 7;

// A name column is mostly blanks on its right, so blanks are looked at eight at a time there:
// in a word read from the text, the bytes other than blanks are the non-zero bytes of
// word ^ kBlanks.
constexpr uint64_t kBlanks = bytes8::kOnes * ' ';

// The byte position, counted in text order, of the last non-zero byte of a word.
int lastByteSet(uint64_t x) {
  const int zeroBits =
      std::endian::native == std::endian::little ? std::countl_zero(x) : std::countr_zero(x);
  return 7 - zeroBits / 8;
}

// The characters at columns [first, first + width) of line (fewer where it is shorter), with
// the blanks at both ends removed: at the left end there are none or one in most fields.
inline std::string_view field(std::string_view line, size_t first, size_t width) {
  const size_t begin = first - 1;
  if (begin >= line.size()) return {};
  const char* p = line.data() + begin;
  size_t n = std::min(width, line.size() - begin);
  while (n != 0 && *p == ' ') ++p, --n;
  for (; n >= 8; n -= 8) {
    const uint64_t others = bytes8::load(p + n - 8) ^ kBlanks;
    if (others != 0) return {p, n - 8 + static_cast<size_t>(lastByteSet(others)) + 1};
  }
  while (n != 0 && p[n - 1] == ' ') --n;
  return {p, n};
}

// The view without blanks at either end.
std::string_view trimmed(std::string_view s) { return field(s, 1, s.size()); }

// Hashes of the key texts: eight bytes at a time through a multiply and a shift, cheap for the
// short names of the lists and spread well enough for a table of line groups.
constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

uint64_t mixed(uint64_t h, uint64_t word) {
  h = (h ^ word) * kMultiplier;
  return h ^ (h >> 29);
}

// The hash of s continued from h (a text's own hash starts from its length); in place, as it
// runs twice for every line of a list that is matched to players.
[[gnu::always_inline]] inline uint64_t hashOn(uint64_t h, std::string_view s) {
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) h = mixed(h, bytes8::load(s.data() + i));
  if (i < s.size()) {
    // The last eight bytes again when there are eight; a shorter text byte by byte.
    uint64_t w = 0;
    if (s.size() >= 8) {
      w = bytes8::load(s.data() + s.size() - 8);
    } else {
      for (size_t k = 0; i + k < s.size(); ++k)
        w |= static_cast<uint64_t>(static_cast<unsigned char>(s[i + k])) << (8 * k);
    }
    h = mixed(h, w);
  }
  return h;
}

uint64_t hashOf(std::string_view s) { return hashOn(s.size() * kMultiplier, s); }

// Whether two texts hold the same bytes; the names and planets compared here are short, and
// eight bytes at a time in place beat a call.
[[gnu::always_inline]] inline bool sameBytes(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  if (n < 8) {
    for (size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  for (size_t i = 0; i + 8 <= n; i += 8)
    if (bytes8::load(a.data() + i) != bytes8::load(b.data() + i)) return false;
  return bytes8::load(a.data() + n - 8) == bytes8::load(b.data() + n - 8);
}

char folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool equalFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (folded(a[i]) != folded(b[i])) return false;
  return true;
}

// Whether the line's name, blanks removed at both ends, is name (already so treated) once a..z
// are capitalised in both. A look-up by name goes through the lines rather than an index: a
// visit looks up a few names, and one pass over a list's names costs a tenth of building the
// index. Most lines differ in the name's first column, which holds the name's first character
// unless it is blank: one look there spares them the rest.
bool namedAs(std::string_view line, std::string_view name) {
  constexpr size_t kAt = kNameColumn - 1;
  if (!name.empty() && line.size() > kAt && line[kAt] != ' ' && folded(line[kAt]) != folded(name[0]))
    return false;
  return equalFolded(nameField(line), name);
}

// The keys the lists are grouped by: the key of a line, its hash, and equality.
struct PlanetKey {
  std::string_view planet;
  static PlanetKey of(std::string_view line) { return {planetField(line)}; }
  uint64_t hash() const { return hashOf(planet); }
  bool operator==(const PlanetKey&) const = default;
};
struct PlanetAndNameKey {
  std::string_view planet, name;
  static PlanetAndNameKey of(std::string_view line) {
    return {planetField(line), nameField(line)};
  }
  uint64_t hash() const { return hashOn(hashOf(planet) ^ (name.size() * kMultiplier), name); }
  bool operator==(const PlanetAndNameKey& other) const {
    return sameBytes(planet, other.planet) && sameBytes(name, other.name);
  }
};

// The tables of groups, players and net worths are open-addressed: 2^k slots, each 0 or an
// entry, and a key looks from its home slot onwards until it meets its entry or an empty slot.
// A slot's entry holds the number (of a group, player or net worth) + 1 in its low half and the
// high half of the key's hash in its high half, so that most keys that differ never reach a
// comparison.
uint64_t slotEntry(uint32_t number, uint64_t h) { return (h >> 32 << 32) | (number + 1); }

[[gnu::always_inline]] inline size_t homeSlot(uint64_t h, size_t mask) {
  return (h ^ (h >> 32)) & mask;
}

// The slot whose entry has the key whose hash is h, or the empty slot where it would go;
// isKey(number) tells whether the key of an entry's number is the one looked for. In place, as
// it runs for every line of the lists matched to players.
template <class IsKey>
[[gnu::always_inline]] inline size_t probe(const std::vector<uint64_t>& slots, uint64_t h,
                                           IsKey isKey) {
  const size_t mask = slots.size() - 1;
  for (size_t slot = homeSlot(h, mask);; slot = (slot + 1) & mask) {
    const uint64_t entry = slots[slot];
    if (entry == 0 || (entry >> 32 == h >> 32 && isKey(static_cast<uint32_t>(entry) - 1)))
      return slot;
  }
}

// Before the entry of number count goes in: when it would fill more than half the slots, twice
// the slots, with the entries of numbers 0 to count - 1 in their new places (hashOf(number) is
// the hash of a number's key). True when the slots were moved.
template <class HashOf>
bool grownForOneMore(std::vector<uint64_t>& slots, uint32_t count, HashOf hashOf) {
  if (2 * (static_cast<size_t>(count) + 1) <= slots.size()) return false;
  slots.assign(2 * slots.size(), 0);
  // The keys placed are all different: each takes the first empty slot from its home.
  for (uint32_t number = 0; number < count; ++number) {
    const uint64_t h = hashOf(number);
    slots[probe(slots, h, [](uint32_t) { return false; })] = slotEntry(number, h);
  }
  return true;
}

// The slot that holds the group of key (whose hash is h), or the empty slot where it would go.
// A group's key is that of its first line, which firstLine(group) gives.
template <class Key, class FirstLine>
size_t slotOf(const ScoreList& list, const LineGroups& groups, const Key& key, uint64_t h,
              FirstLine firstLine) {
  return probe(groups.slots, h,
               [&](uint32_t group) { return Key::of(list.lines[firstLine(group)]) == key; });
}

// Groups every line of the list by its Key.
template <class Key>
const LineGroups& grouped(std::optional<LineGroups>& index, const ScoreList& list) {
  if (index) return *index;
  LineGroups& groups = index.emplace();
  // The table grows with the groups rather than the lines: a list of a few thousand empires
  // has only a few hundred planets.
  groups.slots.assign(16, 0);
  // First the group of each line and the groups' sizes and first lines.
  std::vector<uint32_t> groupOfLine(list.lines.size());
  std::vector<uint32_t> counts, firstLines;
  const auto firstLine = [&](uint32_t group) { return firstLines[group]; };
  for (uint32_t i = 0; i < list.lines.size(); ++i) {
    const Key key = Key::of(list.lines[i]);
    const uint64_t h = key.hash();
    size_t slot = slotOf(list, groups, key, h, firstLine);
    if (groups.slots[slot] == 0) {
      const auto groupCount = static_cast<uint32_t>(counts.size());
      if (grownForOneMore(groups.slots, groupCount, [&](uint32_t group) {
            return Key::of(list.lines[firstLines[group]]).hash();
          }))
        slot = slotOf(list, groups, key, h, firstLine);
      groups.slots[slot] = slotEntry(groupCount, h);
      firstLines.push_back(i);
      counts.push_back(0);
    }
    const uint32_t group = static_cast<uint32_t>(groups.slots[slot]) - 1;
    ++counts[group];
    groupOfLine[i] = group;
  }
  // Then every group's lines in file order, group after group.
  groups.starts.assign(counts.size() + 1, 0);
  for (size_t g = 0; g < counts.size(); ++g) groups.starts[g + 1] = groups.starts[g] + counts[g];
  std::vector<uint32_t> filled(groups.starts.begin(), groups.starts.end() - 1);
  groups.numbers.resize(list.lines.size());
  for (uint32_t i = 0; i < list.lines.size(); ++i) groups.numbers[filled[groupOfLine[i]]++] = i;
  return groups;
}

// The lines of the group under key (whose hash is h), or none.
template <class Key>
Selection linesWith(const ScoreList& list, std::optional<LineGroups>& index, const Key& key,
                    uint64_t h) {
  const LineGroups& groups = grouped<Key>(index, list);
  const uint32_t* numbers = groups.numbers.data();
  const uint64_t entry = groups.slots[slotOf(
      list, groups, key, h, [&](uint32_t group) { return numbers[groups.starts[group]]; })];
  if (entry == 0) return {&list, nullptr, nullptr};
  const uint32_t group = static_cast<uint32_t>(entry) - 1;
  return {&list, numbers + groups.starts[group], numbers + groups.starts[group + 1]};
}
template <class Key>
Selection linesWith(const ScoreList& list, std::optional<LineGroups>& index, const Key& key) {
  return linesWith(list, index, key, key.hash());
}

// The list over text that it keeps.
ScoreList parseKeptText(std::shared_ptr<const std::string> copy) {
  ScoreList list;
  std::string_view rest = *copy;
  // Room for lines of 32 bytes on average; the game's lines are longer, and room never used
  // costs no memory.
  list.lines.reserve(rest.size() / 32 + 16);
  bool ruleFound = false;
  std::string_view line;
  while (dos::nextLine(rest, line)) {
    if (!ruleFound && line.find('-') != std::string_view::npos) {
      ruleFound = true;
      list.firstEntry = list.lines.size() + 1;
    }
    list.lines.push_back(line);
  }
  if (!ruleFound) list.firstEntry = list.lines.size();
  list.text = std::move(copy);
  return list;
}

}  // namespace

std::string_view rankField(std::string_view line) {
  return line.substr(std::min<size_t>(1, line.size()), 3);
}
std::string_view nameField(std::string_view line) { return field(line, kNameColumn, 30); }
std::string_view valueField(std::string_view line) { return field(line, 38, 10); }
std::string_view leaderValueField(std::string_view line) { return field(line, 38, 9); }
std::string_view planetField(std::string_view line) {
  return field(line, 52, std::string_view::npos);
}

StandingsLine cutLine(std::string_view line) {
  return {rankField(line), nameField(line), valueField(line), leaderValueField(line),
          planetField(line)};
}

std::shared_ptr<Indexes> newIndexes() { return std::make_shared<Indexes>(); }

ScoreList parseScoreList(std::string_view text) {
  return parseKeptText(std::make_shared<const std::string>(text));
}

std::string listPath(std::string_view gameDir, std::string_view fileName) {
  return dos::joinPath(gameDir, fileName);
}

bool listExists(std::string_view gameDir, std::string_view fileName) {
  return dos::exists(listPath(gameDir, fileName));
}

namespace {

// The lists read whole, by path, each with the stamp it had when read.
struct Read {
  dos::FileStamp stamp;
  ScoreList list;
};
std::map<std::string, Read>& lastReads() {
  static std::map<std::string, Read> reads;
  return reads;
}

// The stamp of the list at path, and the list as read last when it has not changed since;
// nullopt when the list is not there, which forgets it.
std::optional<dos::FileStamp> stampOfList(const std::string& path, const ScoreList*& held) {
  held = nullptr;
  const std::optional<dos::FileStamp> stamp = dos::fileStamp(path);
  if (!stamp) {
    lastReads().erase(path);
    return std::nullopt;
  }
  const auto found = lastReads().find(path);
  if (found != lastReads().end() && found->second.stamp == *stamp) held = &found->second.list;
  return stamp;
}

// The list at path read whole, whose stamp is stamp, kept for the next read while the stamp
// stays; nullopt when it cannot be read.
std::optional<ScoreList> readAndKeep(const std::string& path, const dos::FileStamp& stamp) {
  std::optional<std::string> text = dos::readFile(path, kMaxListBytes);
  if (!text) return std::nullopt;
  // The file's text is kept as read, not copied: a huge list is held once.
  ScoreList list = parseKeptText(std::make_shared<const std::string>(std::move(*text)));
  // A list written just now may be written again unseen by its stamp: it is read anew next time.
  if (dos::stampSettled(stamp)) {
    lastReads()[path] = {stamp, list};
  } else {
    lastReads().erase(path);
  }
  return list;
}

std::optional<Leader> leaderOf(std::string_view line) {
  if (rankField(line) != "  1") return std::nullopt;
  return Leader{std::string(nameField(line)), std::string(leaderValueField(line))};
}

}  // namespace

std::optional<ScoreList> readListIfThere(std::string_view gameDir, std::string_view fileName) {
  const std::string path = listPath(gameDir, fileName);
  const ScoreList* held;
  const std::optional<dos::FileStamp> stamp = stampOfList(path, held);
  if (!stamp) return std::nullopt;
  if (held) return *held;
  return readAndKeep(path, *stamp);
}

std::optional<ListLeader> readLeaderIfThere(std::string_view gameDir, std::string_view fileName) {
  const std::string path = listPath(gameDir, fileName);
  const ScoreList* held;
  const std::optional<dos::FileStamp> stamp = stampOfList(path, held);
  if (!stamp) return std::nullopt;
  if (held) return ListLeader{findLeader(*held)};
  // A list no larger than the piece that reading its head takes is read whole, and kept for the
  // look-ups that need it whole.
  if (stamp->size <= static_cast<int64_t>(dos::kLinePiece)) {
    const std::optional<ScoreList> list = readAndKeep(path, *stamp);
    if (!list) return std::nullopt;
    return ListLeader{findLeader(*list)};
  }
  if (stamp->size > static_cast<int64_t>(kMaxListBytes)) {
    errno = EFBIG;
    return std::nullopt;
  }
  dos::LineReader lines(path, kMaxListBytes);
  if (!lines.opened()) return std::nullopt;
  std::string_view line;
  while (lines.next(line))
    if (std::optional<Leader> leader = leaderOf(line)) return ListLeader{std::move(leader)};
  if (lines.failed()) return std::nullopt;
  return ListLeader{};
}

std::optional<ScoreList> readList(std::string_view gameDir, std::string_view fileName) {
  if (!listExists(gameDir, fileName)) return std::nullopt;
  std::optional<ScoreList> list = readListIfThere(gameDir, fileName);
  if (!list) dos::failOn(listPath(gameDir, fileName), errno);
  return list;
}

std::optional<Leader> findLeader(const ScoreList& list) {
  for (std::string_view line : list.lines)
    if (std::optional<Leader> leader = leaderOf(line)) return leader;
  return std::nullopt;
}

std::optional<std::string_view> firstLineByName(const ScoreList& list, std::string_view name) {
  const std::string_view wanted = trimmed(name);
  for (std::string_view line : list.lines)
    if (namedAs(line, wanted)) return line;
  return std::nullopt;
}

std::vector<std::string> entryNames(const ScoreList& list) {
  std::vector<std::string> names;
  for (size_t i = list.firstEntry; i < list.lines.size(); ++i)
    names.emplace_back(nameField(list.lines[i]));
  return names;
}

Selection playersOfPlanet(const ScoreList& list, std::string_view planet) {
  return linesWith(list, list.indexes->byPlanet, PlanetKey{trimmed(planet)});
}

namespace {

// The planet and name of a player of the table.
PlanetAndNameKey keyOf(const PlayerTable& table, uint32_t player) {
  const PlayerTable::Key& k = table.keys[player];
  return {{table.text + k.planetAt, k.planetSize}, {table.text + k.nameAt, k.nameSize}};
}

// The slot of the player of a key whose hash is h (or the empty slot where it would go), and
// the player, or nullopt. In place, the comparison of keys too, as they run for every line of
// the lists matched to the table: a call for the comparison costs the league bulletin a fiftieth
// more instructions.
[[gnu::always_inline]] inline size_t playerSlot(const PlayerTable& table,
                                                const PlanetAndNameKey& key, uint64_t h) {
  return probe(
      table.slots, h, [&](uint32_t player) __attribute__((always_inline)) {
        return keyOf(table, player) == key;
      });
}
[[gnu::always_inline]] inline std::optional<uint32_t> playerWith(const PlayerTable& table,
                                                                 const PlanetAndNameKey& key,
                                                                 uint64_t h) {
  const uint64_t entry = table.slots[playerSlot(table, key, h)];
  if (entry == 0) return std::nullopt;
  return static_cast<uint32_t>(entry) - 1;
}

// Adds a value after the player's other values in the list.
void addValue(PlayerValues& values, PlayerValues::Value& head, std::string_view field) {
  PlayerValues::Value value{};
  if (!field.empty()) std::memcpy(value.bytes, field.data(), field.size());
  value.size = static_cast<uint8_t>(field.size());
  if (head.size == PlayerValues::kNoLine) {
    head = value;
    return;
  }
  // Into the ring of further values, after the last one.
  const auto added = static_cast<uint32_t>(values.further.size() + 1);
  value.more = head.more == 0 ? added : values.further[head.more - 1].more;
  if (head.more != 0) values.further[head.more - 1].more = added;
  values.further.push_back(value);
  head.more = added;
}

}  // namespace

PlayerTable playerTable(const ScoreList& players) {
  PlayerTable table;
  table.text = players.text ? players.text->data() : nullptr;
  size_t slotCount = 16;
  while (slotCount < 2 * players.lines.size()) slotCount *= 2;
  table.slots.assign(slotCount, 0);
  table.keys.reserve(players.lines.size());
  table.playerOfLine.reserve(players.lines.size());
  // Where a field lies in the text; an empty field may hold no pointer, and lies at its line.
  const auto at = [&](std::string_view field, std::string_view line) {
    return static_cast<uint32_t>((field.empty() ? line.data() : field.data()) - table.text);
  };
  for (std::string_view line : players.lines) {
    const PlanetAndNameKey key = PlanetAndNameKey::of(line);
    const uint64_t h = key.hash();
    const size_t slot = playerSlot(table, key, h);
    if (table.slots[slot] == 0) {
      table.slots[slot] = slotEntry(static_cast<uint32_t>(table.keys.size()), h);
      table.keys.push_back({at(key.planet, line), static_cast<uint32_t>(key.planet.size()),
                            at(key.name, line), static_cast<uint32_t>(key.name.size())});
    }
    table.playerOfLine.push_back(static_cast<uint32_t>(table.slots[slot]) - 1);
  }
  return table;
}

PlayerValues playerValues(const PlayerTable& table, size_t lists) {
  PlayerValues values;
  values.lists = lists;
  values.first.resize(table.keys.size() * lists);
  return values;
}

void addLines(PlayerValues& values, const PlayerTable& table, size_t list, std::string_view text) {
  // A line's slot, key and value row lie anywhere in memory that the cache may not hold. The
  // lines go in batches, and the memory of each step is fetched for the whole batch before
  // the step, so that a batch waits for memory a few times rather than each line.
  constexpr size_t kBatch = 32;
  struct Line {
    std::string_view line;
    PlanetAndNameKey key;
    uint64_t hash;
    uint64_t entry;  // of the key's first slot
  };
  Line batch[kBatch];
  const size_t mask = table.slots.size() - 1;
  for (bool more = true; more;) {
    size_t n = 0;
    std::string_view line;
    while (n < kBatch && (more = dos::nextLine(text, line))) {
      Line& l = batch[n++];
      l.line = line;
      l.key = PlanetAndNameKey::of(line);
      l.hash = l.key.hash();
      __builtin_prefetch(&table.slots[homeSlot(l.hash, mask)]);
    }
    for (size_t i = 0; i < n; ++i) {
      Line& l = batch[i];
      l.entry = table.slots[homeSlot(l.hash, mask)];
      if (l.entry == 0) continue;
      const uint32_t player = static_cast<uint32_t>(l.entry) - 1;
      __builtin_prefetch(&table.keys[player]);
      __builtin_prefetch(values.row(player) + list, 1);
    }
    for (size_t i = 0; i < n; ++i) {
      if (batch[i].entry == 0) continue;
      const PlayerTable::Key& k = table.keys[static_cast<uint32_t>(batch[i].entry) - 1];
      __builtin_prefetch(table.text + k.planetAt);
      __builtin_prefetch(table.text + k.nameAt);
    }
    for (size_t i = 0; i < n; ++i) {
      const Line& l = batch[i];
      if (l.entry == 0) continue;
      if (const std::optional<uint32_t> player = playerWith(table, l.key, l.hash))
        addValue(values, values.first[*player * values.lists + list], valueField(l.line));
    }
  }
}

bool readPlayerValues(std::string_view gameDir, std::string_view fileName, const PlayerTable& table,
                      size_t list, PlayerValues& values, dos::LineBuffer& buffer) {
  const std::string path = listPath(gameDir, fileName);
  if (!dos::exists(path)) return false;
  dos::forEachPieceOfLinesOrFail(path, kMaxListBytes, buffer, [&](std::string_view lines) {
    addLines(values, table, list, lines);
  });
  return true;
}

std::optional<PlayersWithValues> readPlayersWithValues(std::string_view gameDir,
                                                       std::string_view playersFile,
                                                       std::span<const std::string_view> others) {
  std::optional<ScoreList> players = readList(gameDir, playersFile);
  if (!players) return std::nullopt;
  auto tables = std::make_shared<PlayerValueTables>();
  tables->table = playerTable(*players);
  tables->values = playerValues(tables->table, others.size());
  // The other lists go through one buffer in turn.
  dos::LineBuffer buffer;
  for (size_t k = 0; k < others.size(); ++k)
    if (!readPlayerValues(gameDir, others[k], tables->table, k, tables->values, buffer))
      return std::nullopt;
  return PlayersWithValues{.players = std::move(*players), .others = others.size(),
                           .tables = std::move(tables)};
}

namespace {

// Adds the rows of one player line: every combination of the values from list k on, after the
// row's values before it.
void addRows(const PlayerValues& values, uint32_t player, size_t k, std::string_view* row,
             size_t width, std::vector<std::string_view>& rows) {
  if (k == values.lists) {
    rows.insert(rows.end(), row, row + width);
    return;
  }
  for (std::string_view value : values.of(player, k)) {
    row[2 + k] = value;
    addRows(values, player, k + 1, row, width, rows);
  }
}

}  // namespace

void rowsOfPlanet(const PlayersWithValues& lists, std::string_view planet,
                  std::vector<std::string_view>& rows) {
  const PlayerTable& table = lists.tables->table;
  const PlayerValues& values = lists.tables->values;
  const Selection onPlanet = playersOfPlanet(lists.players, planet);
  // The players' lines and values lie anywhere in memory: asked for all at once, they arrive
  // together.
  for (const uint32_t* line = onPlanet.first; line != onPlanet.last; ++line) {
    __builtin_prefetch(lists.players.lines[*line].data() + 6);
    __builtin_prefetch(values.row(table.playerOfLine[*line]));
  }
  const size_t width = 2 + values.lists;
  std::vector<std::string_view> row;  // a row being combined, for players of several lines
  for (const uint32_t* line = onPlanet.first; line != onPlanet.last; ++line) {
    const uint32_t player = table.playerOfLine[*line];
    const PlayerValues::Value* first = values.row(player);
    bool single = true;
    bool complete = true;
    for (size_t k = 0; k < values.lists; ++k) {
      complete = complete && first[k].size != PlayerValues::kNoLine;
      single = single && first[k].more == 0;
    }
    if (!complete) continue;
    const std::string_view text = lists.players.lines[*line];
    if (single) {
      // One line in each list, as the game writes them: the one row, without the walk through
      // each list's values, which costs the league bulletin a fortieth more instructions.
      rows.push_back(nameField(text));
      rows.push_back(valueField(text));
      for (size_t k = 0; k < values.lists; ++k) rows.emplace_back(first[k].bytes, first[k].size);
      continue;
    }
    row.resize(width);
    row[0] = nameField(text);
    row[1] = valueField(text);
    addRows(values, player, 0, row.data(), width, rows);
  }
}

int32_t valueNumber(std::string_view value) {
  std::optional<int32_t> number = text::roundToInt32(text::numericPrefix(value));
  if (!number) fatal::fail(fatal::kOverflow);
  return *number;
}

namespace {

// The name of an entry of the net worths.
std::string_view nameOf(const NetWorths& worths, const NetWorths::Entry& entry) {
  return std::string_view(worths.names).substr(entry.nameAt, entry.nameSize);
}

// The slot of the entry of name (whose hash is h), or the empty slot where it would go.
size_t netWorthSlot(const NetWorths& worths, std::string_view name, uint64_t h) {
  return probe(worths.slots, h, [&](uint32_t number) {
    return sameBytes(nameOf(worths, worths.entries[number]), name);
  });
}

}  // namespace

void addNetWorthLines(NetWorths& worths, std::string_view text) {
  if (worths.slots.empty()) worths.slots.assign(1024, 0);
  std::string_view line;
  while (dos::nextLine(text, line)) {
    const std::string_view name = nameField(line);
    const uint64_t h = hashOf(name);
    size_t slot = netWorthSlot(worths, name, h);
    if (worths.slots[slot] == 0) {
      const auto count = static_cast<uint32_t>(worths.entries.size());
      if (grownForOneMore(worths.slots, count, [&](uint32_t number) {
            return hashOf(nameOf(worths, worths.entries[number]));
          }))
        slot = netWorthSlot(worths, name, h);
      worths.slots[slot] = slotEntry(count, h);
      worths.entries.push_back({.nameAt = static_cast<uint32_t>(worths.names.size()),
                                .nameSize = static_cast<uint8_t>(name.size()),
                                .valueSize = 0,
                                .value = {}});
      worths.names += name;
    }
    // A later line of the name takes the place of the earlier one.
    NetWorths::Entry& entry = worths.entries[static_cast<uint32_t>(worths.slots[slot]) - 1];
    const std::string_view value = valueField(line);
    entry.valueSize = static_cast<uint8_t>(value.size());
    if (!value.empty()) std::memcpy(entry.value, value.data(), value.size());
  }
}

std::optional<NetWorths> readNetWorths(std::string_view gameDir, dos::LineBuffer& buffer) {
  const std::string path = listPath(gameDir, kPlyWorth);
  if (!dos::exists(path)) return std::nullopt;
  NetWorths worths;
  dos::forEachPieceOfLinesOrFail(path, kMaxListBytes, buffer,
                                 [&](std::string_view lines) { addNetWorthLines(worths, lines); });
  return worths;
}

void findNetWorths(const NetWorths& worths, std::span<const std::string_view> empires,
                   std::span<const NetWorths::Entry*> found) {
  // Three rounds over the empires: the hash and its slot, the slot's entry, the entry's name;
  // each round asks for the memory the next one reads.
  constexpr size_t kBatch = 32;
  for (size_t from = 0; from < empires.size(); from += kBatch) {
    const size_t n = std::min(kBatch, empires.size() - from);
    std::string_view names[kBatch];
    uint64_t hashes[kBatch];
    for (size_t i = 0; i < n; ++i) found[from + i] = nullptr;
    if (worths.slots.empty()) continue;
    const size_t mask = worths.slots.size() - 1;
    for (size_t i = 0; i < n; ++i) {
      names[i] = trimmed(empires[from + i]);
      hashes[i] = hashOf(names[i]);
      __builtin_prefetch(&worths.slots[homeSlot(hashes[i], mask)]);
    }
    for (size_t i = 0; i < n; ++i) {
      const uint64_t entry = worths.slots[homeSlot(hashes[i], mask)];
      if (entry != 0) __builtin_prefetch(&worths.entries[static_cast<uint32_t>(entry) - 1]);
    }
    for (size_t i = 0; i < n; ++i) {
      const uint64_t entry = worths.slots[homeSlot(hashes[i], mask)];
      if (entry != 0)
        __builtin_prefetch(worths.names.data() +
                           worths.entries[static_cast<uint32_t>(entry) - 1].nameAt);
    }
    for (size_t i = 0; i < n; ++i) {
      const uint64_t entry = worths.slots[netWorthSlot(worths, names[i], hashes[i])];
      if (entry != 0) found[from + i] = &worths.entries[static_cast<uint32_t>(entry) - 1];
    }
  }
}

int32_t netWorthOf(const NetWorths::Entry& entry) {
  return valueNumber(std::string_view(entry.value, entry.valueSize));
}

int32_t lastNumberByName(const ScoreList& list, std::string_view name) {
  const std::string_view wanted = trimmed(name);
  for (auto line = list.lines.rbegin(); line != list.lines.rend(); ++line)
    if (namedAs(*line, wanted)) return valueNumber(valueField(*line));
  return 0;
}

}  // namespace scorelist
