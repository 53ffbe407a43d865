#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace ui {
class LoopListView;
class Slider;
}  // namespace ui
}  // namespace engine

namespace orvessa {

// The companion of the hero model in a hero window: after each frame's updates the shown item
// of the hero list nearest to the list's snap centre is drawn full size and the others at
// 0.7, and a new nearest index is reported through `onSelectionChanged`; the slider can spin
// the model.
class HeroUIController : public engine::Behaviour {
  ENGINE_COMPONENT(HeroUIController)

 public:
  // Scene fields (or set by a script).
  engine::Ref<engine::SceneObject> heroModelView;
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::LoopListView> mLoopListView;
  // The item index reported last.
  int32_t lastIndex = 0;
  std::function<void(int32_t index)> onSelectionChanged;

  // The model of the first hero container below heroModelView turns about y to the slider's
  // value.
  void SpinHeroModel();

 protected:
  void OnLateTick() override;
};

}  // namespace orvessa
