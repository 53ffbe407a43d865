#pragma once

#include <optional>

#include "core/settings/ComponentSingleton.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The mark manager of the world map, a component singleton. Here: the arrow at the end of a
// drawn march path, kept as where it was last shown; the mark objects, their looks and the
// other marks of march control come with the overlays' marks. Main thread only.
class MapMarkMgr : public ComponentSingleton<MapMarkMgr> {
  ENGINE_COMPONENT(MapMarkMgr)

 public:
  // Shows the path-end arrow at the world position (the last call wins); nothing without a
  // mark manager in the scene.
  static void ShowTroopsPathEndPoint(const engine::Vector3& position);

 private:
  friend struct BattleMgrTestAccess;
  // The tests' view: where the path-end arrow stands, none while it was never shown.
  const std::optional<engine::Vector3>& PathArrowPosition() const { return pathArrowPosition_; }
  std::optional<engine::Vector3> pathArrowPosition_;
};

}  // namespace orvessa
