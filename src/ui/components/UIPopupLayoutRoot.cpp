/*
 * Builds the component's type record once, on the first call, from its base type, a factory and
 * the `groups` field; later calls return the same record.
 */
#include "ui/components/UIPopupLayoutRoot.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UIPopupLayoutRoot::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIPopupLayoutRoot", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIPopupLayoutRoot>(); });
    info.AddField(engine::MakeField("groups", &UIPopupLayoutRoot::groups));
    return info;
  }();
  return type;
}

}  // namespace orvessa
