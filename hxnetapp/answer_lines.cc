// The lettered answer lines: labels, the values shown and written, and how each is asked again.
#include "hxnetapp/answer_lines.h"

#include "hxnetapp/entry_screens.h"
#include "hxnetapp/letter.h"
#include "hxnetapp/screen.h"
#include "hxnetapp/validation.h"

namespace hx {
namespace {

// Labels and their dots fill this many columns, then a blank comes before the value.
constexpr std::size_t kLabelWidth = 28;

constexpr char kEmptyNameError[] = "***  Error in Input, Please correct  ***";
constexpr char kChoiceErrorText[] = "***  Error in Input, Please Correct. ***";

std::string dotted(std::string label) {
  if (label.size() < kLabelWidth) label.append(kLabelWidth - label.size(), '.');
  return label + " ";
}

// A Y/N choice as its words on the screen; the invalid choice as the error text.
ShownValue shownChoice(char choice, const char* yes, const char* no) {
  if (choice == kChoiceError) return {kChoiceErrorText, true};
  return {choice == 'Y' ? yes : choice == 'N' ? no : "", false};
}

// A Y/N choice as its words in the letter.
std::string writtenChoice(char choice, const char* yes, const char* no) {
  return choice == 'Y' ? yes : choice == 'N' ? no : "";
}

std::string cityStateZip(const NodeApplication& a) {
  return a.city + ", " + a.state + ",  " + a.zip;
}

// Line G asked again: city, state and zip.
void correctCity(NodeApplication& a) {
  a.city = ask(kCyan, "Enter your city.............: ", kCyan, kNameLength);
  a.state = ask(kCyan, "Enter your state..(ie. TX)..: ", kCyan, kStateLength);
  a.zip = ask(kCyan, "Enter your zipcode..........: ", kCyan, kZipLength);
}

// Line H: the speed follows the modem, so there is only advice to read.
void explainBaudRate(NodeApplication&) {
  clearScreen();
  setTextColour(kBlue);
  writeLine("Maximum Baud rate is determined by Modem type.");
  writeLine("If Modem Type does not show TRUE Baud rate leave a note");
  writeLine("to whomever you are sending this information to.");
  writeLine();
  writeLine("Valid range of Baud rates is from 300 to 9600 Baud only.");
  writeLine();
  writeLine("Choose Option \"I\" if Baud Rate incorrect.");
  setTextColour(kLightCyan);
  writeLine();
  writeText("Press <Enter> to continue");
  readLine(0);
}

// Line J asked again: the referrer and the node number.
void correctReferrer(NodeApplication& a) {
  newLine();
  a.referredBy = ask(kCyan, "Who referred you to HXNet?: ", kCyan, kNameLength);
  a.knownNodeNumber = ask(kCyan, "  Node Number if known......: ", kCyan, kNameLength);
}

// A phone number asked again under its pattern.
std::string askPhone(const char* prompt) {
  setTextColour(kCyan);
  showPhoneGuide();
  return ask(kCyan, prompt, kCyan, kPhoneLength);
}

constexpr AnswerLine kAnswerLines[] = {
    {.letter = 'A',
     .label = "BBS System Name",
     .field = &NodeApplication::bbsName,
     .prompt = "Enter your BBS name.........: ",
     .length = kNameLength},
    {.letter = 'B',
     .label = "SysOp Name",
     .field = &NodeApplication::sysopName,
     .shown =
         [](const NodeApplication& a) {
           return a.sysopName.empty() ? ShownValue{kEmptyNameError, true}
                                      : ShownValue{a.sysopName, false};
         },
     .prompt = "Enter your real name........: ",
     .length = kNameLength},
    {.letter = 'C',
     .label = "Date of Birth",
     .field = &NodeApplication::birthdate,
     .checked = true,
     .written = [](const NodeApplication& a,
                   int year) { return a.birthdate + ageFigure(a.birthdate, year); },
     .prompt = "Enter your birthdate........: ",
     .length = kBirthdateLength},
    {.letter = 'D',
     .label = "BBS Phone Number",
     .field = &NodeApplication::bbsPhone,
     .checked = true,
     .enterAgain =
         [](NodeApplication& a) { a.bbsPhone = askPhone("Enter BBS phone #...........: "); }},
    {.letter = 'E',
     .label = "Home Voice Number",
     .field = &NodeApplication::voicePhone,
     .enterAgain =
         [](NodeApplication& a) { a.voicePhone = askPhone("Enter your voice phone #....: "); }},
    {.letter = 'F',
     .label = "Street Address",
     .field = &NodeApplication::street,
     .prompt = "Enter your street address...: ",
     .length = kNameLength},
    {.letter = 'G',
     .label = "City, State, Zip",
     .shown =
         [](const NodeApplication& a) {
           return ShownValue{cityStateZip(a), holdsErrorText(a.city) || holdsErrorText(a.state) ||
                                                  holdsErrorText(a.zip)};
         },
     .written = [](const NodeApplication& a, int) { return cityStateZip(a); },
     .enterAgain = correctCity},
    {.letter = 'H',
     .label = "Maximum Baud Rate",
     .field = &NodeApplication::maxBaud,
     .enterAgain = explainBaudRate},
    {.letter = 'I',
     .label = "Modem Type",
     .field = &NodeApplication::modemType,
     .checked = true,
     .enterAgain = chooseModem},
    {.letter = 'J',
     .label = "Referred by",
     .shown =
         [](const NodeApplication& a) {
           std::string text = a.referredBy;
           if (!a.knownNodeNumber.empty()) text += " at " + a.knownNodeNumber;
           return ShownValue{text, false};
         },
     .written = [](const NodeApplication& a,
                   int) { return a.referredBy + " at  " + a.knownNodeNumber; },
     .enterAgain = correctReferrer},
    {.letter = 'K',
     .label = "BBS Software",
     .field = &NodeApplication::bbsSoftware,
     .checked = true,
     .enterAgain = askBbsSoftware},
    {.letter = 'L',
     .label = "Mailer",
     .field = &NodeApplication::mailerName,
     .enterAgain = chooseMailer},
    {.letter = 'M',
     .label = "Message Tosser",
     .field = &NodeApplication::tosser,
     .enterAgain = askTosser},
    {.letter = 'N',
     .label = "Type & size of Drives",
     .letterLabel = "Type and size of Drives",
     .field = &NodeApplication::drives,
     .enterAgain = askDrives},
    {.letter = 'O',
     .label = "System is",
     .shown = [](const NodeApplication& a) {
       return shownChoice(a.crashMail, "Crash Mail", "Not Crash Mail");
     },
     .written = [](const NodeApplication& a, int) {
       return writtenChoice(a.crashMail, "Crash Mail", "Not Crash Mail");
     },
     .enterAgain = askCrashMail},
    {.letter = 'P',
     .label = "System is",
     .shown = [](const NodeApplication& a) {
       return shownChoice(a.mailOnly, "Mail Only", "BBS and Mail");
     },
     .written = [](const NodeApplication& a, int) {
       return writtenChoice(a.mailOnly, "Mail Only", "BBS and Mail");
     },
     .enterAgain = [](NodeApplication& a) { askBbsOrMail(a, false); }},
    {.letter = 'Q',
     .label = "Accept netmail from",
     // The screen says ONLY where the letter says only.
     .shown = [](const NodeApplication& a) {
       return shownChoice(a.listedOnly, "Listed Systems ONLY", "Any system");
     },
     .written = [](const NodeApplication& a, int) {
       return writtenChoice(a.listedOnly, "Listed Systems only", "Any system");
     },
     .enterAgain = askListedOnly},
};

}  // namespace

std::span<const AnswerLine> answerLines() { return kAnswerLines; }

std::string shownLabel(const AnswerLine& line) {
  return dotted(std::string(1, line.letter) + ") " + line.label);
}

ShownValue shownValue(const AnswerLine& line, const NodeApplication& a) {
  if (line.shown) return line.shown(a);
  const std::string& text = a.*line.field;
  return {text, line.checked && holdsErrorText(text)};
}

void askAgain(const AnswerLine& line, NodeApplication& a) {
  if (line.enterAgain) {
    line.enterAgain(a);
  } else {
    a.*line.field = ask(kCyan, line.prompt, kCyan, line.length);
  }
}

std::string writtenLabel(const AnswerLine& line) {
  return dotted(line.letterLabel ? line.letterLabel : line.label);
}

std::string writtenValue(const AnswerLine& line, const NodeApplication& a, int year) {
  if (line.written) return line.written(a, year);
  return a.*line.field;
}

}  // namespace hx
