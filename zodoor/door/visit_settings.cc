// The visit's configuration, kept for every screen of the visit.
#include "zodoor/door/visit_settings.h"

#include <utility>

namespace visit {

namespace {
config::Config& stored() {
  static config::Config values;
  return values;
}
}  // namespace

const config::Config& settings() { return stored(); }

void setSettings(config::Config values) { stored() = std::move(values); }

std::string gameVersionNow() { return config::readAll().version; }

}  // namespace visit
