#pragma once

#include <cstdint>
#include <functional>

#include "overlays/LodScale.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "ui/components/Anim_Widget.h"

namespace orvessa {

// The selection of a piece of empty land: a turning ring with an arrow, opened and closed by
// its tween groups; its size does not follow the zoom. Scene fields: the parts below; "circle",
// "c1", "c2", "c3" and "a1" are found by name ("circle", "circle/c1", "circle/c2", "c3", "a1")
// when left empty. Main thread only.
class MapSelectEmptyLand : public LodScale {
  ENGINE_COMPONENT(MapSelectEmptyLand)

 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::Transform> circle;
  engine::Ref<engine::SpriteRenderer> c1;
  engine::Ref<engine::SpriteRenderer> c2;
  engine::Ref<engine::SpriteRenderer> c3;
  engine::Ref<engine::SpriteRenderer> a1;
  engine::Ref<Anim_Widget> Anim_Widget_On;
  engine::Ref<Anim_Widget> Anim_Widget_Arrow;
  engine::Ref<Anim_Widget> Anim_Widget_Off;
  float baseDist = 63.5f;
  // Degrees per second the ring turns.
  float rotateValue = 10.0f;

  // Plays the opening and the arrow looks.
  void DoAnim();
  // Plays the closing look.
  void DoAnimOff();
  // The closing look; the callback is not used.
  void Hide(const Callback& callback);
  // c1 and c2 in the relation's circle colour.
  void SetColor(int32_t relation);
  // The select-effect curve at the diameter.
  float GetScale(float cfgDiameter) const;
  void SetBaseDist(float distance) { baseDist = distance; }
  float GetMinScale() const { return 0.0f; }
  // Nothing: the selection keeps its size at every zoom.
  void UpdateLod() override {}
  void OnAnimOver() {}

 protected:
  void OnEnable() override;
  void OnFixedStep() override;
};

}  // namespace orvessa
