// Fuzz target: any answers through the checks and into the letter, its nodelist line and its
// file name, which must stay a plain name in the current directory.
#include <string>

#include "hxnetapp/application.h"
#include "hxnetapp/letter.h"
#include "hxnetapp/validation.h"
#include "tools/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  hx::NodeApplication a;
  const int year = 1990 + in.byte() % 60;
  for (std::string* answer :
       {&a.bbsName, &a.bbsPhone, &a.sysopName, &a.voicePhone, &a.street, &a.city, &a.state, &a.zip,
        &a.birthdate, &a.referredBy, &a.knownNodeNumber, &a.modemType, &a.modemFlags, &a.maxBaud,
        &a.tosser, &a.hardDrive, &a.drives, &a.bbsSoftware, &a.mailerFlag, &a.mailerName})
    *answer = in.piece();
  for (char* choice : {&a.crashMail, &a.listedOnly, &a.mailOnly, &a.correctionKey})
    *choice = static_cast<char>(in.byte());
  std::string name = hx::applicationFileName(a.sysopName);
  fuzz::require(name.find('/') == std::string::npos && name.find('\0') == std::string::npos &&
                    name != ".NAP" && name.rfind("..", 0) != 0,
                "letter file name stays in the current directory");
  hx::ageFigure(a.birthdate, year);
  hx::validateApplication(a);
  hx::applicationLetter(a, year);
  hx::nodelistLine(a);
  hx::capitaliseWords(a.bbsName);
  return 0;
}
