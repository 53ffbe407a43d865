#pragma once

#include <optional>
#include <vector>

#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "overlays/MapMarkMgr.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The arena's and dungeon's slot records and the path-end arrow, as the tests look at them.
struct BattleMgrTestAccess {
  static const std::vector<BattlePlotSlot>& Slots(const ArenaMgr& manager) {
    return manager.Slots();
  }
  static const std::vector<BattlePlotSlot>& Slots(const DungeonMgr& manager) {
    return manager.Slots();
  }
  // Where the path-end arrow stands while it is shown; none while it is hidden.
  static std::optional<engine::Vector3> PathArrowPosition(const MapMarkMgr& manager) {
    const engine::SceneObject* arrow = manager.GetMarkObj(MapMarkMgr::EnumMarkType::PathArrow);
    if (!arrow || !arrow->ActiveSelf()) return std::nullopt;
    return arrow->GetTransform()->LocalPosition();
  }
};

}  // namespace orvessa
