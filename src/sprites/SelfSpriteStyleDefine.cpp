/*
 * Builds the type record of SelfSpriteStyleDefine once, on the first StaticType call, with a
 * factory and its two scene fields.
 */
#include "sprites/SelfSpriteStyleDefine.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& SelfSpriteStyleDefine::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SelfSpriteStyleDefine", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SelfSpriteStyleDefine>(); });
    // The quoted texts are the scene field names; they must keep their spelling.
    info.AddField(engine::MakeField("sytleNames", &SelfSpriteStyleDefine::sytleNames))
        .AddField(engine::MakeField("sprites", &SelfSpriteStyleDefine::sprites));
    return info;
  }();
  return type;
}

}  // namespace orvessa
