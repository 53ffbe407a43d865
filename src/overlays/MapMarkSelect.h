#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "overlays/LodScale.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "ui/components/Anim_Widget.h"

namespace orvessa {

// The selection circle under a selected march or map object: sized by the object's diameter,
// coloured by its relation to the player, its ring turning on every physics step, optionally
// standing on a followed object. A hide plays the closing look and calls back once the off time
// has run, unless a new opening cancels it. Scene fields: the parts below; "circle", "c1" and
// "c2" are found by name ("circle", "circle/c1", "circle/c2") when left empty. Main thread only.
class MapMarkSelect : public LodScale {
  ENGINE_COMPONENT(MapMarkSelect)

 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::Transform> circle;
  engine::Ref<engine::SpriteRenderer> c1;
  engine::Ref<engine::SpriteRenderer> c2;
  engine::Ref<Anim_Widget> Anim_Widget_On;
  engine::Ref<Anim_Widget> Anim_Widget_Off;
  float baseDist = 63.5f;
  float cfgDiameter = 0.0f;
  int32_t relation = 0;
  // Degrees per second the ring turns.
  float rotateValue = 10.0f;
  int32_t sortingOrder = -1;
  // A hide is running: offTimer counts its seconds up to offTimeLimit.
  bool bOff = false;
  float offTimer = 0.0f;
  float offTimeLimit = 0.3f;
  engine::Ref<engine::SceneObject> followObj;
  // The curve of the zoom curve type, fetched on first use.
  std::shared_ptr<engine::AnimationCurve> m_curve;

  // Opens the circle: stops the running looks, cancels a running hide without its callback,
  // keeps the values, scales the mark by the diameter's curve value, colours it, plays the
  // opening look and, unless `order` is -1, gives both sprites that drawing order.
  void DoAnim(float diameter, float distance, int32_t relationType, int32_t order, float offTime);
  // Stops what the two looks last played, then plays the closing look.
  void DoAnimOff();
  // The object to stand on from now on; none stops following.
  void DoFollow(engine::SceneObject* target);
  // Starts a hide unless one runs (the new callback is then dropped): the callback runs once the
  // off time has passed; the closing look plays, following stops, the drawing order goes back to
  // -1.
  void Hide(Callback callback);
  // Both sprites in the relation's circle colour.
  void SetColor(int32_t relationType);
  // The size of a circle for the diameter: the select-effect curve at the diameter.
  float GetScale(float diameter) const;
  void SetBaseDist(float distance) { baseDist = distance; }
  float GetMinScale() const { return 0.0f; }
  // Fetches the zoom curve; the circle's size does not follow the zoom.
  void UpdateLod() override;
  void OnAnimOver() {}

 protected:
  void OnEnable() override;
  void OnFixedStep() override;

 private:
  Callback offCallback;
};

}  // namespace orvessa
