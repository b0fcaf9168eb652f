// The four entry screens that fill the application once, in order.
#include "hxnetapp/entry_screens.h"

#include <string>
#include <string_view>

#include "hxnetapp/screen.h"
#include "hxnetapp/validation.h"

namespace hx {
namespace {

struct ModemChoice {
  char key;
  const char* menuText;
  const char* modemType;
  const char* modemFlags;
  const char* maxBaud;
};

constexpr ModemChoice kModems[] = {
    {'A', "300 baud", "300 Standard", "", "300"},
    {'B', "1200 baud", "1200 Standard", "", "1200"},
    {'C', "2400 baud", "2400 Standard", "", "2400"},
    {'D', "2400 MNP", "2400 MNP", "MNP", "2400"},
    {'E', "9600 half duplex", "9600 half duplex", "V29", "9600"},
    {'F', "9600 full duplex v32", "9600 full duplex v32", "V32", "9600"},
    {'G', "9600 v32/v42b", "9600 v32/v42b", "V32,V42b", "9600"},
    {'H', "Hayes V9600", "Hayes V9600", "H96", "9600"},
    {'I', "USR Courier HST [older]", "USR Courier HST [older]", "HST", "9600"},
    {'J', "USR Courier HST [newer] - HST,v42b (v42 & MNP implied)",
     "USR Courier HST [newer] - HST,v42b", "HST,V42b", "9600"},
    {'K', "USR Courier Dual Standard [older] - HST, v32",
     "USR Courier Dual Standard [older] - HST, v32", "HST,V32", "9600"},
    {'L', "USR Courier Dual Standard [newer] - HST, v32b,v42b",
     "USR Courier Dual Standard [newer] - HST, v32b,v42b", "HST,V32b,V42b", "9600"},
    {'M', "Microcon AX/96xx", "Microcon AX/96xx", "MAX", "9600"},
    {'N', "Packet Ensemble Protocol", "Packet Ensemble Protocol", "PEP", "9600"},
    {'O', "Compucom Speedmodem", "Compucom Speedmodem", "CSP", "9600"},
};

constexpr const char* kMailerMenu[] = {
    "      1) FrontDoor < 1.99b               4) SeaDog",
    "         FrontDoor 2.01                  5) OPUS 1.03",
    "         FrontDoor 2.02                  6) Fido >12m ",
    "         Dutchie 2.09c                      TABBY",
    "         BinkleyTerm > 2.1               7) FrontDoor >1.99b",
    "         D'Bridge < 1.3                     D'Bridge 1.30",
    "         TIMS                               InterMail >2.00",
    "      2) BinkleyTerm 2.0                 8) Other",
    "         Dutchie 2.09b",
    "      3) OPUS 1.1",
};

struct MailerChoice {
  char key;
  const char* mailerFlag;
};

constexpr MailerChoice kMailers[] = {
    {'1', "XA"}, {'2', "XB"}, {'3', "XC"}, {'4', "XP"},
    {'5', "XR"}, {'6', "XW"}, {'7', "XX"}, {'8', ""},
};

// One prompt of the general information screen and the field its answer fills.
struct GeneralPrompt {
  const char* prompt;
  std::string NodeApplication::*field;
  std::size_t length;
  bool phoneGuide;  // the ###-###-#### pattern above the input column
  bool emptyLineBefore;
};

constexpr GeneralPrompt kGeneralPrompts[] = {
    {"Enter your BBS name --------> ", &NodeApplication::bbsName, kNameLength, false, false},
    {"Enter BBS phone # ----------> ", &NodeApplication::bbsPhone, kPhoneLength, true, false},
    {"Enter your real name -------> ", &NodeApplication::sysopName, kNameLength, false, false},
    {"Enter your voice phone # ---> ", &NodeApplication::voicePhone, kPhoneLength, true, false},
    {"Enter your street address --> ", &NodeApplication::street, kNameLength, false, false},
    {"Enter your city ------------> ", &NodeApplication::city, kNameLength, false, false},
    {"Enter your state (ie. TX) --> ", &NodeApplication::state, kStateLength, false, false},
    {"Enter your zipcode ---------> ", &NodeApplication::zip, kZipLength, false, false},
    {"Enter your birthdate -------> ", &NodeApplication::birthdate, kBirthdateLength, false, false},
    {"Who referred you to HXNet?: ", &NodeApplication::referredBy, kNameLength, false, true},
    {"  Node Number if known -----> ", &NodeApplication::knownNodeNumber, kNameLength, false, false},
};

// The first character of a typed line, folded to upper case; 0 for an empty line.
char firstCharacterUpper(const std::string& line) {
  if (line.empty()) return 0;
  char c = line[0];
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Y or N as typed, else the invalid choice with the error flag.
void storeYesNo(NodeApplication& a, char NodeApplication::*field, const std::string& answer) {
  char c = firstCharacterUpper(answer);
  if (c == 'Y' || c == 'N') {
    a.*field = c;
  } else {
    a.*field = kChoiceError;
    a.errorFlag = true;
  }
}

// A cleared screen with its blue heading and an empty line.
void writeHeading(const char* heading) {
  clearScreen();
  setTextColour(kBlue);
  writeText(heading);
  newLine();
  newLine();
}

}  // namespace

// The pattern of a phone number, shown above the input column.
void showPhoneGuide() { writeLine("                              ###-###-####"); }

// A prompt and its answer, cut to the field's length.
std::string ask(int promptColour, std::string_view prompt, int answerColour, std::size_t length) {
  setTextColour(promptColour);
  writeText(prompt);
  setTextColour(answerColour);
  return readLine(length);
}

// Whether the system takes network mail at any time it is online.
void askCrashMail(NodeApplication& a) {
  setTextColour(kCyan);
  writeText("   Will your system be able to handle ");
  setTextColour(kMagenta);
  writeText("Net ");
  setTextColour(kCyan);
  writeText("mail at ANY time it is online?");
  newLine();
  newLine();
  storeYesNo(a, &NodeApplication::crashMail,
             ask(kLightCyan, "                      Enter Y or N   (Y/N): ", kLightCyan, kNameLength));
}

// Whether netmail is taken only from listed nodes.
void askListedOnly(NodeApplication& a) {
  setTextColour(kCyan);
  newLine();
  writeLine("Will you only accept Netmail from nodes that are in the Nodelist?");
  setTextColour(kDarkGrey);
  writeLine("(The \"LO\" Flag is not considered polite as it limits connects.)");
  setTextColour(kLightCyan);
  newLine();
  storeYesNo(a, &NodeApplication::listedOnly,
             ask(kLightCyan, "                            Select: (Y/N)   ", kLightCyan, kNameLength));
}

// The message tosser's name and version.
void askTosser(NodeApplication& a) {
  setTextColour(kCyan);
  writeLine("What is the name and version number of the Message tosser you are using?");
  newLine();
  a.tosser = ask(kLightCyan, "Select: ", kLightCyan, kNameLength);
}

// Hard drive and floppy sizes, joined into the drives text.
void askDrives(NodeApplication& a) {
  a.hardDrive = ask(kCyan, "Please specify Hard Drive size:   ", kLightCyan, kNameLength);
  newLine();
  std::string floppies = ask(kCyan, "Please specify Floppy Drive size(s)):   ", kLightCyan, kNameLength);
  a.drives = cutTo(floppies + " floppies,   " + a.hardDrive + " Hard Drive(s)", kNameLength);
}

// BBS or mail only; on the entry screen the answer also decides the BBS software text.
void askBbsOrMail(NodeApplication& a, bool alsoSoftware) {
  setTextColour(kCyan);
  writeLine("   Will your system have a BBS or will it be Mail only?");
  newLine();
  setTextColour(kLightGreen);
  writeLine("                    1) BBS    2) Mail Only");
  newLine();
  char choice = firstCharacterUpper(ask(kLightCyan, "Select: ", kLightCyan, kNameLength));
  if (choice == '1') {
    a.mailOnly = 'N';
    if (alsoSoftware) askBbsSoftware(a);
  } else if (choice == '2') {
    a.mailOnly = 'Y';
    if (alsoSoftware) a.bbsSoftware = "No BBS, mail Only";
  } else {
    a.mailOnly = kChoiceError;
    if (alsoSoftware) a.bbsSoftware = kInputError;
    a.errorFlag = true;
  }
}

// The BBS software's name and version, on the line below the question.
void askBbsSoftware(NodeApplication& a) {
  setTextColour(kCyan);
  writeLine("Name and Version Number of BBS software: ");
  setTextColour(kLightCyan);
  a.bbsSoftware = readLine(kNameLength);
}

// General system information: names, phones, address, birthdate, referrer.
void enterGeneralInformation(NodeApplication& a) {
  clearScreen();
  setTextColour(kYellow);
  writeLine("HXNet\xF8 - Where hexrunners DO get special treatment - HXNet\xF8");
  setTextColour(kBlue);
  writeText("                   -=<(*  General System Information *)>=- ");
  newLine();
  newLine();
  setTextColour(kCyan);
  for (const GeneralPrompt& p : kGeneralPrompts) {
    if (p.emptyLineBefore) newLine();
    if (p.phoneGuide) showPhoneGuide();
    a.*p.field = ask(kCyan, p.prompt, kCyan, p.length);
  }
}

// The modem menu: the choice sets modem type, nodelist flags and maximum speed.
void chooseModem(NodeApplication& a) {
  writeHeading("                          -=<(* Modem Information *)>=- ");
  setTextColour(kCyan);
  for (const ModemChoice& m : kModems) {
    writeText("        ");
    putGlyph(static_cast<unsigned char>(m.key));
    writeText(") ");
    writeLine(m.menuText);
  }
  newLine();
  char choice = firstCharacterUpper(ask(kLightCyan, "        Select: ", kLightCyan, kNameLength));
  for (const ModemChoice& m : kModems) {
    if (m.key == choice) {
      a.modemType = m.modemType;
      a.modemFlags = m.modemFlags;
      a.maxBaud = m.maxBaud;
      return;
    }
  }
  a.modemType = kInputError;
  a.modemFlags.clear();
  a.maxBaud = "2400";
  a.errorFlag = true;
}

// System information: crash mail, listed nodes, tosser, drives, BBS or mail only.
void enterSystemInformation(NodeApplication& a) {
  writeHeading("                      -=<(* System Information *)>=- ");
  askCrashMail(a);
  askListedOnly(a);
  setTextColour(kCyan);
  newLine();
  askTosser(a);
  newLine();
  newLine();
  askDrives(a);
  newLine();
  askBbsOrMail(a, true);
}

// The mailer menu: the choice sets the nodelist mailer flag; then the mailer's name.
void chooseMailer(NodeApplication& a) {
  writeHeading("                    -=<(* Type of Mailer Being Used *)>=- ");
  setTextColour(kCyan);
  for (const char* line : kMailerMenu) writeLine(line);
  newLine();
  char choice = firstCharacterUpper(ask(kLightCyan, "Select: ", kLightCyan, kNameLength));
  a.mailerFlag.clear();
  bool known = false;
  for (const MailerChoice& m : kMailers) {
    if (m.key == choice) {
      a.mailerFlag = m.mailerFlag;
      known = true;
    }
  }
  if (!known) a.errorFlag = true;
  newLine();
  a.mailerName = ask(kLightCyan, "Name of Mailer & Version #: ", kLightCyan, kNameLength);
}

}  // namespace hx
