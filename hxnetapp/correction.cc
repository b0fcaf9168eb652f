// The correction screen: a lettered summary of every answer, and entering a line again.
#include <string>

#include "hxnetapp/entry_questions.h"
#include "hxnetapp/questionnaire.h"
#include "hxnetapp/screen.h"
#include "hxnetapp/validation.h"

namespace hx {
namespace {

constexpr char kEmptyNameError[] = "***  Error in Input, Please correct  ***";
constexpr char kChoiceErrorText[] = "***  Error in Input, Please Correct. ***";

// One line of the summary: its value and whether it is shown as an error.
struct SummaryValue {
  std::string text;
  bool inError;
};

// A Y/N choice as its words; the invalid choice as the error text.
SummaryValue choiceValue(char choice, const char* yes, const char* no) {
  if (choice == kChoiceError) return {kChoiceErrorText, true};
  return {choice == 'Y' ? yes : choice == 'N' ? no : "", false};
}

// A typed text; `checked` fields holding an error text show in red.
SummaryValue textValue(const std::string& text, bool checked) {
  return {text, checked && holdsErrorText(text)};
}

struct SummaryLine {
  const char* label;
  SummaryValue (*value)(const NodeApplication&);
};

constexpr SummaryLine kSummaryLines[] = {
    {"A) BBS System Name.......... ", [](const NodeApplication& a) { return textValue(a.bbsName, false); }},
    {"B) SysOp Name............... ",
     [](const NodeApplication& a) {
       return a.sysopName.empty() ? SummaryValue{kEmptyNameError, true} : textValue(a.sysopName, false);
     }},
    {"C) Date of Birth............ ", [](const NodeApplication& a) { return textValue(a.birthdate, true); }},
    {"D) BBS Phone Number......... ", [](const NodeApplication& a) { return textValue(a.bbsPhone, true); }},
    {"E) Home Voice Number........ ", [](const NodeApplication& a) { return textValue(a.voicePhone, false); }},
    {"F) Street Address........... ", [](const NodeApplication& a) { return textValue(a.street, false); }},
    {"G) City, State, Zip......... ",
     [](const NodeApplication& a) {
       return SummaryValue{a.city + ", " + a.state + ",  " + a.zip,
                           holdsErrorText(a.city) || holdsErrorText(a.state) || holdsErrorText(a.zip)};
     }},
    {"H) Maximum Baud Rate........ ", [](const NodeApplication& a) { return textValue(a.maxBaud, false); }},
    {"I) Modem Type............... ", [](const NodeApplication& a) { return textValue(a.modemType, true); }},
    {"J) Referred by.............. ",
     [](const NodeApplication& a) {
       std::string text = a.referredBy;
       if (!a.knownNodeNumber.empty()) text += " at " + a.knownNodeNumber;
       return SummaryValue{text, false};
     }},
    {"K) BBS Software............. ", [](const NodeApplication& a) { return textValue(a.bbsSoftware, true); }},
    {"L) Mailer................... ", [](const NodeApplication& a) { return textValue(a.mailerName, false); }},
    {"M) Message Tosser........... ", [](const NodeApplication& a) { return textValue(a.tosser, false); }},
    {"N) Type & size of Drives.... ", [](const NodeApplication& a) { return textValue(a.drives, false); }},
    {"O) System is................ ",
     [](const NodeApplication& a) { return choiceValue(a.crashMail, "Crash Mail", "Not Crash Mail"); }},
    {"P) System is................ ",
     [](const NodeApplication& a) { return choiceValue(a.mailOnly, "Mail Only", "BBS and Mail"); }},
    {"Q) Accept netmail from...... ",
     [](const NodeApplication& a) { return choiceValue(a.listedOnly, "Listed Systems ONLY", "Any system"); }},
};

// Line G: city, state and zip again.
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

// Line J: the referrer and the node number.
void correctReferrer(NodeApplication& a) {
  newLine();
  a.referredBy = ask(kCyan, "Who referred you to HXNet?: ", kCyan, kNameLength);
  a.knownNodeNumber = ask(kCyan, "  Node Number if known......: ", kCyan, kNameLength);
}

// What each letter of the correction screen asks again.
struct Correction {
  char key;
  void (*enterAgain)(NodeApplication&);
};

constexpr Correction kCorrections[] = {
    {'A', [](NodeApplication& a) { a.bbsName = ask(kCyan, "Enter your BBS name.........: ", kCyan, kNameLength); }},
    {'B', [](NodeApplication& a) { a.sysopName = ask(kCyan, "Enter your real name........: ", kCyan, kNameLength); }},
    {'C',
     [](NodeApplication& a) {
       a.birthdate = ask(kCyan, "Enter your birthdate........: ", kCyan, kBirthdateLength);
     }},
    {'D',
     [](NodeApplication& a) {
       setTextColour(kCyan);
       showPhoneGuide();
       a.bbsPhone = ask(kCyan, "Enter BBS phone #...........: ", kCyan, kPhoneLength);
     }},
    {'E',
     [](NodeApplication& a) {
       setTextColour(kCyan);
       showPhoneGuide();
       a.voicePhone = ask(kCyan, "Enter your voice phone #....: ", kCyan, kPhoneLength);
     }},
    {'F', [](NodeApplication& a) { a.street = ask(kCyan, "Enter your street address...: ", kCyan, kNameLength); }},
    {'G', correctCity},
    {'H', explainBaudRate},
    {'I', chooseModem},
    {'J', correctReferrer},
    {'K',
     [](NodeApplication& a) {
       askBbsSoftware(a);
     }},
    {'L', chooseMailer},
    {'M', askTosser},
    {'N', askDrives},
    {'O', askCrashMail},
    {'P', [](NodeApplication& a) { askBbsOrMail(a, false); }},
    {'Q', askListedOnly},
};

}  // namespace

// The lettered summary; reads correctionKey and ends the program on "Z".
void showCorrectionScreen(NodeApplication& a) {
  clearScreen();
  a.sysopName = capitaliseWords(a.sysopName);
  a.city = capitaliseWords(a.city);
  if (a.sysopName.empty() || a.city.empty()) a.errorFlag = true;
  SummaryValue values[std::size(kSummaryLines)];
  for (std::size_t i = 0; i < std::size(kSummaryLines); ++i) {
    values[i] = kSummaryLines[i].value(a);
    if (values[i].inError) a.errorFlag = true;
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
  for (std::size_t i = 0; i < std::size(kSummaryLines); ++i) {
    setTextColour(kCyan);
    writeText(kSummaryLines[i].label);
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
  for (const Correction& c : kCorrections) {
    if (c.key == a.correctionKey) c.enterAgain(a);
  }
  validateApplication(a);
  showCorrectionScreen(a);
}

}  // namespace hx
