#pragma once

#include <cstdint>

#include "core/settings/ComponentSingleton.h"
#include "platform/engine/math/Color.h"

namespace orvessa {

// The route-line manager of the world scene, a component singleton. Here: the route styles and
// the colour setter the march rules hand a march's colour to; the lines themselves come later.
// Main thread only.
class PathfindingMgr : public ComponentSingleton<PathfindingMgr> {
  ENGINE_COMPONENT(PathfindingMgr)

 public:
  // The style of a route line by the creature's relation to the player; the value is also the
  // style's index. Neutrality is the fallback.
  enum class PathType : int32_t { Own = 0, Ally = 1, Neutrality = 2, Enemy = 3, None = 4 };

  // Route lines take no colour of their own: every call fails with std::logic_error
  // "PathfindingMgr.SetPathColor is not implemented" and changes nothing.
  [[noreturn]] static void SetPathColor(int64_t id, const engine::Color& color);
};

}  // namespace orvessa
