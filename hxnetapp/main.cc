// Entry point of the node-application questionnaire.
#include "hxnetapp/flow.h"
#include "hxnetapp/screen.h"

int main() {
  int exitCode;
  try {
    hx::startScreen();
    exitCode = hx::runApplication();
  } catch (const hx::ProgramEnd& end) {
    exitCode = end.exitCode;
  }
  return hx::finishScreen(exitCode);
}
