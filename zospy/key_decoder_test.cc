// Tests of the key decoder: the sequences of the cursor and page keys, a lone Escape, and
// characters in UTF-8 and CP437.
#include "zospy/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zospy::Key;
using zospy::KeyKind;

// The keys of bytes, the wait for more timed out at the end.
std::vector<Key> keysOf(std::string_view bytes, bool utf8) {
  zospy::KeyDecoder d{.utf8 = utf8};
  zospy::feedKeys(d, bytes);
  std::vector<Key> keys;
  for (;;) {
    if (std::optional<Key> k = zospy::nextKey(d)) {
      keys.push_back(*k);
      continue;
    }
    if (!zospy::keysWaiting(d) || d.timedOut) break;
    zospy::keysTimedOut(d);
  }
  return keys;
}

TEST(KeyDecoderTest, SequencesAndCharacters) {
  struct Case {
    std::string_view bytes;
    bool utf8;
    std::vector<KeyKind> kinds;
    char32_t character = 0;  // of the last key
  } cases[] = {
      {"\x1b[A\x1b[B\x1b[C\x1b[D",
       false,
       {KeyKind::kUp, KeyKind::kDown, KeyKind::kRight, KeyKind::kLeft}},
      {"\x1bOA\x1bOH\x1bOF", false, {KeyKind::kUp, KeyKind::kHome, KeyKind::kEnd}},
      {"\x1b[5~\x1b[6~\x1b[1~\x1b[4~\x1b[7~\x1b[8~\x1b[H\x1b[F",
       false,
       {KeyKind::kPageUp, KeyKind::kPageDown, KeyKind::kHome, KeyKind::kEnd, KeyKind::kHome,
        KeyKind::kEnd, KeyKind::kHome, KeyKind::kEnd}},
      {"\x1b[1;5A", false, {KeyKind::kUp}},               // with a modifier
      {"\x1b[15~x", false, {KeyKind::kCharacter}, U'x'},  // F5 is swallowed
      {"\x1b", false, {KeyKind::kEscape}},                // alone, after the wait
      {"\x1bq", false, {KeyKind::kEscape, KeyKind::kCharacter}, U'q'},
      {"\r\n\x7f\x08",
       false,
       {KeyKind::kEnter, KeyKind::kEnter, KeyKind::kBackspace, KeyKind::kBackspace}},
      {"\x03", false, {KeyKind::kGone}},
      {"\x01\x02z", false, {KeyKind::kCharacter}, U'z'},  // other control keys mean nothing
      {"\x81", false, {KeyKind::kCharacter}, U'ü'},       // CP437
      {"\xc3\xbc", true, {KeyKind::kCharacter}, U'ü'},    // UTF-8
      {"\xe2\x95\x90", true, {KeyKind::kCharacter}, U'═'},
      {"\xc3", true, {}},  // a character cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bytes));
    const std::vector<Key> keys = keysOf(c.bytes, c.utf8);
    ASSERT_EQ(keys.size(), c.kinds.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].kind, c.kinds[i]);
    if (!keys.empty() && keys.back().kind == KeyKind::kCharacter) {
      EXPECT_EQ(keys.back().character, c.character);
    }
  }
}

TEST(KeyDecoderTest, AnEscapeWaitsForTheRestOfItsSequence) {
  zospy::KeyDecoder d;
  zospy::feedKeys(d, "\x1b[");
  EXPECT_FALSE(zospy::nextKey(d));
  EXPECT_TRUE(zospy::keysWaiting(d));
  zospy::feedKeys(d, "6~");
  std::optional<Key> k = zospy::nextKey(d);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->kind, KeyKind::kPageDown);
  EXPECT_FALSE(zospy::keysWaiting(d));
}

}  // namespace
