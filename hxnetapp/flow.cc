// The order of the program: pictures, summary, introduction, policy, entry, correction, letter.
#include "hxnetapp/flow.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "hxnetapp/ansi_picture.h"
#include "hxnetapp/correction.h"
#include "hxnetapp/entry_screens.h"
#include "hxnetapp/letter.h"
#include "hxnetapp/pictures.h"
#include "hxnetapp/screen.h"
#include "hxnetapp/system_info.h"
#include "hxnetapp/today.h"
#include "hxnetapp/validation.h"

namespace hx {
namespace {

// a to z as A to Z.
std::string upperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The machine's system version, drives and memory, one line each.
void showSystemSummary() {
  clearScreen();
  for (const std::string& line : systemSummaryLines(readSystemFacts())) writeLine(line);
}

// The program's name, what it does, and the network's welcome.
void showIntroduction() {
  setTextColour(kLightMagenta);
  writeLine("HXNETAPP  Version 1.01e");
  writeLine();
  setTextColour(kLightGreen);
  writeLine("HXNet Node Application.  A node application program for new Network Systems.");
  writeLine("Written for the sysops who join the HXNet gaming network.");
  setTextColour(kLightBlue);
  writeLine();
  writeLine("Brought to today's systems from the first node application questionnaire.");
  writeLine("With thanks to every sysop who tried it out and sent in a note.");
  writeLine("Questions about it go to your network coordinator by netmail.");
  writeLine();
  setTextColour(kRed);
  writeLine("WELCOME to HXNet!");
  setTextColour(kGreen);
  writeLine("We made joining HXNet easier than ever. HXNet is the only network where");
  writeLine("Hexrunners DO get special treatment...");
  writeLine();
  writeLine();
  setTextColour(kBlue);
  writeLine("Your answers are written as a letter in this directory; nothing is sent.");
  writeLine("Every answer can be corrected on the summary screen before it is written.");
  writeLine("Have your modem, mailer and tosser details at hand.");
  writeLine();
  setTextColour(kLightRed);
  writeText("Press the <Any Key> to start HXNet Automated Node-Application Editor.");
}

// Ends the program with kExitDeclined unless the sysop answers Y.
void askPolicy() {
  clearScreen();
  setTextColour(kGreen);
  writeLine("Have you read and understood HXPolicy.txt and any other Policies");
  writeText("included in archive?");
  setTextColour(kYellow);
  writeText("     (Y/N)");
  if (readKeyUpper() == 'Y') return;
  newLine();
  newLine();
  setTextColour(kRed);
  writeLine("HXPolicy.txt must be read before attempting to get a HXNet");
  writeLine("node number.  If HXPolicy was not included in the archive you");
  writeLine("received this program from and you can not find a copy localy,");
  writeLine("please ask the NC for a copy.");
  endProgram(kExitDeclined);
}

// Where the letter is and what to do with it.
void showClosing(const std::string& fileName) {
  clearScreen();
  setTextColour(kYellow);
  writeLine("Thank you for applying to HXNet, and welcome aboard!");
  writeLine();
  setTextColour(kCyan);
  writeText("A text file by the name of \"");
  setTextColour(kGreen);
  writeText(upperCase(fileName));
  setTextColour(kCyan);
  writeText("\", has been created in");
  newLine();
  writeLine("current directory.  Please import into a netmail message to the");
  writeLine("HOST of the HXNet.");
  setTextColour(kDarkGrey);
  writeLine();
  writeText("\"Front Door uses Alt-F2 to import Text Files\"");
}

}  // namespace

// The whole program. Returns the exit code.
int runApplication() {
  renderAnsiPicture(titlePicture());
  newLine();
  writeText("\xFE Press any key to continue or any other key to quit :-(");
  newLine();
  readKey();

  NodeApplication application;
  showSystemSummary();
  showIntroduction();
  readKey();

  renderAnsiPicture(joinPicture());
  newLine();
  writeText("\xFE Press any key to continue ");
  newLine();
  readKey();

  askPolicy();
  enterGeneralInformation(application);
  chooseModem(application);
  enterSystemInformation(application);
  chooseMailer(application);

  validateApplication(application);
  showCorrectionScreen(application);
  while (application.correctionKey != '!' || application.errorFlag) correctField(application);

  const std::string fileName = applicationFileName(application.sysopName);
  if (!writeApplicationFile(application, currentYear(), screenState().utf8)) {
    // Taken before the screen's own calls can change errno.
    const std::string reason = std::strerror(errno);
    setTextColour(kLightRed);
    newLine();
    writeLine("Could not write " + fileName + ": " + reason);
    writeText("The application was not saved.");
    newLine();
    return kExitWriteFailed;
  }
  showClosing(fileName);
  newLine();
  return kExitWritten;
}

}  // namespace hx
