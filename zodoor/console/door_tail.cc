// Reading the door kit's command tail (a const table of options) and its setup file.
#include "zodoor/console/door_tail.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"

namespace console {

namespace {

// A positive whole number, or 0 when value is not one.
int positive(std::string_view value) {
  int n = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (error != std::errc() || end != value.data() + value.size() || n <= 0) return 0;
  return n;
}

struct Option {
  const char* name;  // after the "-" or "/", in capitals
  bool takesValue;
  void (*apply)(TailOptions& options, std::string_view value);
};

const Option kOptions[] = {
    {"D", true, [](TailOptions& o, std::string_view v) { o.dropFile = v; }},
    {"N", true, [](TailOptions& o, std::string_view v) { o.node = positive(v); }},
    {"L", false, [](TailOptions& o, std::string_view) { o.local = true; }},
    {"LOCAL", false, [](TailOptions& o, std::string_view) { o.local = true; }},
    {"SOCKET", true,
     [](TailOptions& o, std::string_view v) {
       if (v == "0") o.socket = 0;
       else if (int fd = positive(v)) o.socket = fd;
     }},
    {"MAXTIME", true, [](TailOptions& o, std::string_view v) { o.maxMinutes = positive(v); }},
    {"CP437UTF8", false, [](TailOptions& o, std::string_view) { o.charset = Charset::Utf8; }},
    {"CP437", false, [](TailOptions& o, std::string_view) { o.charset = Charset::Cp437; }},
    {"CONNECT", true, [](TailOptions& o, std::string_view v) { o.connect = v; }},
    {"RAW", false, [](TailOptions& o, std::string_view) { o.raw = true; }},
};

// The option that word names ("-" or "/" and the name in any case), if any.
const Option* optionNamed(std::string_view word) {
  if (word.size() < 2 || (word[0] != '-' && word[0] != '/')) return nullptr;
  std::string name = text::upper(word.substr(1));
  for (const Option& option : kOptions)
    if (name == option.name) return &option;
  return nullptr;
}

}  // namespace

std::vector<std::string_view> tailWords(std::string_view tail) {
  std::vector<std::string_view> out;
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  size_t i = 0;
  while (i < tail.size()) {
    while (i < tail.size() && blank(tail[i])) ++i;
    if (i == tail.size()) break;
    if (tail[i] == '"') {
      // A DOS path ends in a backslash as often as not, so a backslash never hides the quote.
      const size_t start = ++i;
      i = std::min(tail.find('"', start), tail.size());
      out.push_back(tail.substr(start, i - start));
      if (i < tail.size()) ++i;
      continue;
    }
    const size_t start = i;
    while (i < tail.size() && !blank(tail[i])) ++i;
    out.push_back(tail.substr(start, i - start));
  }
  return out;
}

TailOptions parseTail(std::string_view tail) {
  TailOptions options;
  std::vector<std::string_view> list = tailWords(tail);
  for (size_t i = 0; i < list.size(); ++i) {
    // The word itself, not a path through a directory such as /usr/local.
    if (text::upper(list[i]) == "LOCAL") {
      options.local = true;
      continue;
    }
    if (const Option* option = optionNamed(list[i])) {
      if (!option->takesValue) {
        option->apply(options, {});
      } else if (i + 1 < list.size()) {
        option->apply(options, list[++i]);
      }
    } else if (options.firstWord.empty()) {
      options.firstWord = list[i];
    }
  }
  return options;
}

SetupFile parseSetupFile(std::string_view bytes) {
  std::vector<std::string> lines = dos::splitLines(bytes);
  auto line = [&](size_t n) { return n < lines.size() ? text::trim(lines[n]) : std::string(); };
  return {line(0), line(1), line(2), line(3)};
}

}  // namespace console
