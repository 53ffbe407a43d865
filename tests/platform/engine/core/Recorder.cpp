/*
 * Describes Recorder to the engine's type registry on the first StaticType call, with a factory
 * and a "Ping" message, and owns the one journal that all recorders share.
 */
#include "Recorder.h"

namespace testing_support {

const engine::TypeInfo& Recorder::StaticType() {
  static engine::TypeInfo type = [] {
    engine::TypeInfo info("Recorder", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Recorder>(); });
    info.AddMessage("Ping", &Recorder::Ping);
    return info;
  }();
  static const bool registered = (engine::TypeRegistry::Add(type), true);
  (void)registered;
  return type;
}

std::vector<std::string>& Recorder::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

}  // namespace testing_support
