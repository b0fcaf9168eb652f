// The correction screen: a lettered summary of every answer, and entering a line again.
#include "hxnetapp/correction.h"

#include <span>
#include <string>
#include <vector>

#include "hxnetapp/answer_lines.h"
#include "hxnetapp/screen.h"
#include "hxnetapp/validation.h"

namespace hx {

// The lettered summary; reads correctionKey and ends the program on "Z".
void showCorrectionScreen(NodeApplication& a) {
  clearScreen();
  a.sysopName = capitaliseWords(a.sysopName);
  a.city = capitaliseWords(a.city);
  if (a.sysopName.empty() || a.city.empty()) a.errorFlag = true;
  const std::span<const AnswerLine> lines = answerLines();
  std::vector<ShownValue> values;
  for (const AnswerLine& line : lines) {
    values.push_back(shownValue(line, a));
    if (values.back().inError) a.errorFlag = true;
  }
  // The notice stands whenever a line is in error, so a refused "!" always says why.
  if (a.errorFlag) {
    setTextColour(kRed);
    writeLine(" An error was detected in Input.  Please correct.");
  }
  newLine();
  setTextColour(kGreen);
  writeLine("Information for " + a.bbsName);
  setTextColour(kCyan);
  writeLine();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    setTextColour(kCyan);
    writeText(shownLabel(lines[i]));
    setTextColour(values[i].inError ? kRed : kLightGreen);
    writeLine(values[i].text);
  }
  newLine();
  newLine();
  setTextColour(kYellow);
  writeLine("Please press Letter of line to correct,");
  writeText("\"!\" to Write Data and Exit or \"Z\" to Quit: ");
  a.correctionKey = static_cast<char>(readKeyUpper());
  if (a.correctionKey == 'Z') endProgram(kExitDeclined);
  newLine();
}

// Asks again for the line named by correctionKey, then validates and shows the summary.
void correctField(NodeApplication& a) {
  a.errorFlag = false;
  for (const AnswerLine& line : answerLines()) {
    if (line.letter == a.correctionKey) askAgain(line, a);
  }
  validateApplication(a);
  showCorrectionScreen(a);
}

}  // namespace hx
