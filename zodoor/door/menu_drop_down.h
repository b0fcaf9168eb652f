// The drop-down menus of the main menu: one table of keys each, run by one routine that also
// answers the keys they all share (help, the hand-over to the main menu, leave).
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace menus {

// A key's wording around its letter: the menu box row is before "}K}" after, the prompt part
// before "({K{)" after (the letter K lights up in both).
struct Words {
  std::string_view before, after;
  bool empty() const { return before.empty() && after.empty(); }
};

// Whether an answer (already capitalised) is the key: its letter, capitalised.
bool isKey(char key, std::string_view answer);

// A menu key's box row (" " and the words, blanks up to width) and its prompt part.
std::string boxRow(char key, Words words, size_t width);
std::string promptPart(char key, Words words);

// The box rows of menu keys (each with a key and box words; a key without them has no row),
// all as wide as the longest with a blank either side.
template <typename Key>
std::vector<std::string> boxRows(std::span<const Key> keys) {
  size_t width = 0;
  for (const Key& key : keys) {
    if (!key.box.empty()) width = std::max(width, key.box.before.size() + key.box.after.size() + 3);
  }
  std::vector<std::string> rows;
  for (const Key& key : keys) {
    if (!key.box.empty()) rows.push_back(boxRow(key.key, key.box, width));
  }
  return rows;
}

// Adds the prompt parts of keys (each with a key and prompt words; a key without them is not
// shown) to prompt, each after ", ".
template <typename Key>
void addPromptParts(std::string& prompt, std::span<const Key> keys) {
  for (const Key& key : keys) {
    if (key.prompt.empty()) continue;
    if (!prompt.empty()) prompt += ", ";
    prompt += promptPart(key.key, key.prompt);
  }
}

// The first of keys (each with a key) that the answer is, or nullptr when it is none.
template <typename Key>
const Key* keyFor(std::span<const Key> keys, std::string_view answer) {
  for (const Key& key : keys) {
    if (isKey(key.key, answer)) return &key;
  }
  return nullptr;
}

// What a drop-down menu does once an entry's action is done.
enum class Then {
  Close,     // the menu returns and the main menu asks
  AskAgain,  // the menu's prompt comes again
  HandOver,  // the menu returns with the entry's letter, which the main menu carries out
};

struct Entry {
  char key;           // as the box and the prompt show it; compared with the caller's capitalised
  Words box = {};     // none: no row in the box
  Words prompt = {};  // none: the prompt does not show the key
  void (*action)() = nullptr;
  Then then = Then::Close;
  // In place of action and then: a screen whose last answer (capitalised, blanks kept) is the
  // menu's next key, taken without asking.
  std::string (*answering)() = nullptr;
};

// A menu's entries in the order of its box rows and its prompt. An entry takes precedence over
// the shared key of its letter.
struct DropDown {
  int left;  // the box's left column; it hangs from row 3 and is as wide as its rows
  std::span<const Entry> entries;
};

// The box with its rows.
void DropDownBox(const DropDown& menu);

// Shows the box and asks until an entry, a shared key or one of handOverKeys (the letters of the
// other main-menu entries) closes the menu. The letter handed over, capitalised, which the main
// menu carries out at once; nothing when the main menu asks next.
std::optional<char> RunDropDown(const DropDown& menu, std::string_view handOverKeys);

}  // namespace menus
