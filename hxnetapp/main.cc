// Entry point of the node-application questionnaire.
#include "hxnetapp/questionnaire.h"
#include "hxnetapp/screen.h"

int main() {
  hx::startScreen();
  hx::endProgram(hx::runApplication());
}
