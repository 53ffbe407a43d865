#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "core/lua/Delegate.h"
#include "core/lua/ObjectArray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

// Small geometry and scene routines for battles: turning transforms towards directions or
// targets, layer masks, a callback invoker and rectangle point tests. Every test includes its
// borders. A missing transform or object is refused with an error line and changes nothing.
class BattleUtil {
 public:
  // The program callback doCallback calls: a delegate taking an object array.
  using Callback = Delegate<void(const ObjectArray&)>;

  static inline engine::Vector3 kXAxis{1.0f, 0.0f, 0.0f};
  static inline engine::Vector3 kZAxis{0.0f, 0.0f, 1.0f};

  // Looks along the direction (up = +y) when it is at least 0.001 long.
  static void RotateTowards(engine::Transform* transform, const engine::Vector3& direction);
  // Looks along `to` − `from`, as above.
  static void RotateTowards(engine::Transform* transform, const engine::Vector3& from,
                            const engine::Vector3& to);
  // Turns part of the way towards looking along the direction: the fixed physics step ×
  // `turningSpeed` of the way, keeping only the yaw of the result.
  static void RotateTowards(engine::Transform* transform, const engine::Vector3& direction,
                            float turningSpeed);
  // Looks at the target, or at the point `forecastDistance` ahead of it along its forward axis
  // when that distance is above 0.
  static void rotateTowardsForecast(engine::Transform* transform, engine::Transform* target,
                                    float forecastDistance);
  // Turns the forward axis away from the point, when the transform is not on it.
  static void FaceTo(engine::Transform* transform, const engine::Vector3& point);

  // The mask of the comma-separated layer names: bit (layer mod 32) of each, so a name that
  // is not a layer (number −1) sets bit 31.
  static int32_t GetLayer(const std::string& layerNames);
  // Sets the layer of the object and of everything below it.
  static void SetLayer(engine::SceneObject* object, int32_t layer);

  // Calls the callback with a one-element array holding the parameter when it is a Callback;
  // anything else is ignored.
  static void doCallback(const std::any& callback, const std::any& parameter);

  // Whether the point lies in the rectangle, its edges included.
  static bool Intersecting(const engine::Rect& rect, const engine::Vector2& point);
  // Whether the point lies in the rectangle `width` across and `height` along the direction,
  // centred on `center`, seen from above: the offset from the centre is turned into the
  // direction's frame (up = +y) and its x and z are tested.
  static bool CheckAABB(const engine::Vector3& center, float width, float height,
                        const engine::Vector3& direction, const engine::Vector3& point);
};

}  // namespace orvessa
