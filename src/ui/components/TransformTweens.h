#pragma once

#include <memory>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace orvessa::transform_tweens {

// Tweens of a transform's local position or scale with the library's default curve, the
// transform as their target. Once the transform is gone the getter reads zero and the setter
// writes nowhere.
inline std::shared_ptr<engine::tween::Tween> LocalMove(engine::Transform* transform,
                                                       engine::Vector3 end, float seconds) {
  const engine::Ref<engine::Transform> ref(transform);
  auto tween = engine::tween::Tweens::ToVector3(
      [ref] {
        engine::Transform* alive = ref.Get();
        return alive ? alive->LocalPosition() : engine::Vector3{};
      },
      [ref](engine::Vector3 value) {
        if (engine::Transform* alive = ref.Get()) alive->SetLocalPosition(value);
      },
      end, seconds);
  tween->SetTarget(transform);
  return tween;
}

inline std::shared_ptr<engine::tween::Tween> LocalScale(engine::Transform* transform,
                                                        engine::Vector3 end, float seconds) {
  const engine::Ref<engine::Transform> ref(transform);
  auto tween = engine::tween::Tweens::ToVector3(
      [ref] {
        engine::Transform* alive = ref.Get();
        return alive ? alive->LocalScale() : engine::Vector3{};
      },
      [ref](engine::Vector3 value) {
        if (engine::Transform* alive = ref.Get()) alive->SetLocalScale(value);
      },
      end, seconds);
  tween->SetTarget(transform);
  return tween;
}

}  // namespace orvessa::transform_tweens
