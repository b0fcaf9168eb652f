// Key tables of the menus and the screens: a key's words in a box and in a prompt, the look-up of
// an answer, and the one-key prompt of a screen run from its tables.
#pragma once

#include <algorithm>
#include <initializer_list>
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

// A prompt line of the keys of tables (each with a key and prompt words), in order, with a blank
// after it.
template <typename Key>
std::string promptLine(std::initializer_list<std::span<const Key>> tables) {
  std::string prompt;
  for (std::span<const Key> keys : tables) addPromptParts(prompt, keys);
  return prompt + " ";
}

// The first of keys (each with a key) that the answer is, or nullptr when it is none.
template <typename Key>
const Key* keyFor(std::span<const Key> keys, std::string_view answer) {
  for (const Key& key : keys) {
    if (isKey(key.key, answer)) return &key;
  }
  return nullptr;
}

// The one-key prompt of the main menu and the screens: its line on row 21 from column 3, the
// row cleared first, and on a screen that offers more keys above it their line on row 20.
struct PromptLines {
  std::string_view row21;
  std::string_view row20 = {};
};
// The key asked with those lines. Asked again after an answer without meaning (again), it is
// drawn again only when no key is typed ahead (prompts::keyTypedAhead).
std::string AskOnPromptRow(const PromptLines& prompt, bool again = false);

// What a screen does once a key's action is done.
enum class Next {
  AskAgain,  // the screen's prompt comes again
  Redraw,    // the screen draws what the action drew over, then asks
  Leave,     // the screen returns
};

// A key of a screen whose state is Screen: its words in the prompt (none: not shown there) and
// its action.
template <typename Screen>
struct ScreenKey {
  char key;
  Words prompt = {};
  Next (*action)(const Screen& screen) = nullptr;
};

// The prompt line of a screen's key tables.
template <typename Screen>
std::string screenPrompt(std::initializer_list<std::span<const ScreenKey<Screen>>> tables) {
  return promptLine<ScreenKey<Screen>>(tables);
}

// Asks for one key with the prompt until the answer is a key of tables, and carries out the
// first key that it is: what the screen does next.
template <typename Screen>
Next AskScreenKey(const Screen& screen, const PromptLines& prompt,
                  std::initializer_list<std::span<const ScreenKey<Screen>>> tables) {
  for (bool again = false;; again = true) {
    const std::string answer = AskOnPromptRow(prompt, again);
    for (std::span<const ScreenKey<Screen>> keys : tables) {
      if (const ScreenKey<Screen>* key = keyFor(keys, answer)) return key->action(screen);
    }
  }
}

}  // namespace menus
