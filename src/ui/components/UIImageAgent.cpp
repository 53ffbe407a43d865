/*
 * Describes UIImageAgent to the engine once, on first use: a Behaviour with a factory and one
 * serialised field, `image`, that templates can fill.
 */
#include "ui/components/UIImageAgent.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UIImageAgent::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIImageAgent", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIImageAgent>(); });
    info.AddField(engine::MakeField("image", &UIImageAgent::image));
    return info;
  }();
  return type;
}

}  // namespace orvessa
