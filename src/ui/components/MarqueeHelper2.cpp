#include "ui/components/MarqueeHelper2.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"

namespace orvessa {

const engine::TypeInfo& MarqueeHelper2::StaticType() {
  static const engine::TypeInfo type("MarqueeHelper2", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<MarqueeHelper2>(); });
  return type;
}

void MarqueeHelper2::Add(const std::string& text, const engine::Color& color,
                         const lua::LuaFunction& shown, int loop) {
  queue_.push_back(Announcement{text, color, shown, loop});
  if (engine::SceneObject* object = GetSceneObject(); object && !object->ActiveSelf()) {
    object->SetActive(true);
  }
}

void MarqueeHelper2::ClearAll() {
  queue_.clear();
}

}  // namespace orvessa
