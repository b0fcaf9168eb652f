// The seventeen lettered answer lines: the correction screen shows them and asks them again,
// and the letter lists them, all from one table.
#pragma once
#include <span>
#include <string>

#include "hxnetapp/application.h"

namespace hx {

// A line's value on the correction screen, in red when it is in error.
struct ShownValue {
  std::string text;
  bool inError = false;
};

// One line, A to Q in order. A line of one typed answer names its field, and the prompt and
// length it is asked again with; a line with rules of its own gives them instead (shown on the
// correction screen, written in the letter, asked again).
struct AnswerLine {
  char letter;
  const char* label;                  // without the dots: "BBS System Name"
  const char* letterLabel = nullptr;  // the letter's wording where it differs
  std::string NodeApplication::*field = nullptr;
  bool checked = false;  // a typed answer that validation may replace by an error text
  ShownValue (*shown)(const NodeApplication&) = nullptr;
  std::string (*written)(const NodeApplication&, int year) = nullptr;
  const char* prompt = nullptr;  // a typed answer asked again into its field
  std::size_t length = 0;        // the longest answer to that prompt
  void (*enterAgain)(NodeApplication&) = nullptr;
};

std::span<const AnswerLine> answerLines();

// "A) BBS System Name.......... ": the letter, the label, and dots up to the value's column.
std::string shownLabel(const AnswerLine& line);
ShownValue shownValue(const AnswerLine& line, const NodeApplication& application);
// The line asked again on the correction screen.
void askAgain(const AnswerLine& line, NodeApplication& application);
// "BBS System Name............. ", in the same column.
std::string writtenLabel(const AnswerLine& line);
std::string writtenValue(const AnswerLine& line, const NodeApplication& application, int year);

}  // namespace hx
