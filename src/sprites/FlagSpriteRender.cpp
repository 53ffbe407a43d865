/*
 * Describes the component to the engine: its base type, how to make one and its scene field.
 */
#include "sprites/FlagSpriteRender.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& FlagSpriteRender::StaticType() {
  // A local static, so the description is built once, on the first call.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("FlagSpriteRender", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<FlagSpriteRender>(); });
    info.AddField(engine::MakeField("ignore", &FlagSpriteRender::ignore));
    return info;
  }();
  return type;
}

}  // namespace orvessa
