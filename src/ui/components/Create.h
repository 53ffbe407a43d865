#pragma once

#include <cstdint>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace ui {
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace orvessa {

// The scene's number pop-up spawner; the first one started is the instance. Each SetPose makes
// a pop-up from the template under the parent rect; a pop-up removes itself when its fade-in
// group has completed.
class Create : public engine::Behaviour {
  ENGINE_COMPONENT(Create)

 public:
  // The template of one pop-up: an InfoObj on it and on its child "Crit".
  engine::Ref<engine::SceneObject> gameObj;
  // The rect the pop-ups are made under.
  engine::Ref<engine::ui::RectTransform> rectTransform;
  // The last pop-up made and its critical part.
  engine::Ref<engine::SceneObject> InfoObj;
  engine::Ref<engine::SceneObject> CritObj;

  // None when no spawner has started, or the instance was destroyed.
  ORVESSA_PROPERTY static Create* Instance() { return instance_.Get(); }
  static void SetInstance(Create* instance) { instance_ = instance; }

  // A pop-up at local (0, 50, 0) under the parent rect showing `tech`; its "Crit" part, at
  // local (0, 50, 0) in it, shows `crit` and is active only when `crit` is above 1. Without a
  // template: a warning line and nothing.
  void SetPose(int32_t tech, int32_t crit);

 protected:
  void OnStart() override;

 private:
  static inline engine::Ref<Create> instance_;
};

}  // namespace orvessa
