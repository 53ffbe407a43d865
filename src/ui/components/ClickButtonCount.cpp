#include "ui/components/ClickButtonCount.h"

#include <memory>

#include "device/sdk/SDK.h"

namespace orvessa {

const engine::TypeInfo& ClickButtonCount::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ClickButtonCount", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ClickButtonCount>(); });
    // A template binds the click to the message with the key as its text argument.
    info.AddMessage("SendButtonCount", [](engine::Component& c, const engine::MessageArg& arg) {
      const std::string* key = std::get_if<std::string>(&arg);
      static_cast<ClickButtonCount&>(c).SendButtonCount(key ? *key : std::string());
    });
    return info;
  }();
  return type;
}

void ClickButtonCount::SendButtonCount(const std::string& buttonKeyName) {
  SDK::LogEvent(buttonKeyName);
}

}  // namespace orvessa
