#pragma once

#include "core/Internal.h"
#include "platform/engine/math/Rect.h"

namespace orvessa {

class CameraManager;

// A copy of the rig's cached test rectangle (CameraManager::MakeCameraTestRect) for tests made
// inline: the world's sight walk tests every member of the visible groups against it on each
// view change, where a call per member would cost more than the test. The one home of the
// test's arithmetic; CameraManager::CheckPointInRect(x, z, border) answers through it.
class ORVESSA_INTERNAL CameraTestRect {
 public:
  CameraTestRect() = default;
  // The rectangle `rig` has cached now; without a rig every point is outside.
  explicit CameraTestRect(const CameraManager* rig);

  // x min ≤ x < x max and z min ≤ z < z max of `rect` (x, z, width, depth).
  static bool Contains(const engine::Rect& rect, float x, float z) {
    return rect.x <= x && x < rect.x + rect.width && rect.y <= z && z < rect.y + rect.height;
  }
  // The same for `rect` widened by `border` on every side.
  static bool ContainsWidened(const engine::Rect& rect, float x, float z, float border) {
    if (border == 0.0f) return Contains(rect, x, z);
    const engine::Rect widened(rect.x - border, rect.y - border, rect.width + 2.0f * border,
                               rect.height + 2.0f * border);
    return Contains(widened, x, z);
  }

  // Whether (x, z) lies in the copied rectangle widened by `border`; false without a rig.
  // The same answer as ContainsWidened.
  bool Contains(float x, float z, float border) const {
    if (border != 0.0f) return _rig && ContainsWidened(_rect, x, z, border);
    return Contains(x, z);
  }
  // The same without a border: the far edges are summed once (the same float sums) and there
  // is no branch between the four comparisons.
  bool Contains(float x, float z) const {
    return _rig & (_rect.x <= x) & (x < _xMax) & (_rect.y <= z) & (z < _zMax);
  }

  // The same rectangle (exactly), or both without a rig: every point gets the same answer.
  bool operator==(const CameraTestRect&) const = default;

 private:
  engine::Rect _rect;
  float _xMax = 0.0f;
  float _zMax = 0.0f;
  bool _rig = false;
};

}  // namespace orvessa
