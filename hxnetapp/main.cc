// Entry point of the node-application questionnaire.
#include <cstdio>

int main() {
  std::fputs("HXNETAPP is not built yet.\n", stderr);
  return 1;
}
