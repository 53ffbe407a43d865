// Moving mode's overlap test: the circles of the objects in the camera's view, their colours, the
// moving-box ranges and the verdict. It runs on every drag step, so once the circles exist it
// walks the visible groups and the marches in place and allocates nothing.

#include <memory>
#include <string>

#include "camera/CameraManager.h"
#include "marches/MapBiology.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/math/Color.h"
#include "world/MapBuildingMover.h"
#include "world/ProceduralCity.h"
#include "world/World.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/ProceduralGroup.h"

namespace orvessa {

namespace moving_overlap {

bool InCameraView(const CameraManager* camera, const engine::Vector3& p) {
  return camera && camera->CheckPointInRect(p.x, p.z, 0.0f);
}

// The map cell (map coordinates divided by 1000) of a world position.
std::pair<int32_t, int32_t> MapCell(const engine::Vector3& p) {
  const MapCoord coord = World::Pos2Coord(p);
  return {coord.x / 1000, coord.y / 1000};
}

}  // namespace moving_overlap

void MapBuildingMover::Tint(ProceduralCreature& circle, const engine::Color& color) {
  // A circle that has the colour already keeps it (its object took it when it loaded), which
  // spares the drag steps the walk over its renderers.
  if (circle._drawColor == color) return;
  circle.UpdateColor(color);
}

int64_t MapBuildingMover::NextTipCircleId() {
  ++_lastTipCircleId;
  if (_movingElem && _lastTipCircleId == _movingElem->_id) ++_lastTipCircleId;
  return _lastTipCircleId;
}

void MapBuildingMover::UpdateMovingTip(World& world) {
  _lastElementCheck = false;
  const bool hadCircle = static_cast<bool>(_movingTipCircle);
  ForgetClearedTips(world);
  // The world takes the group's circles down together (a clearing, or the scripts removing the
  // group): while the moved object's circle stands, the others are checked only as they leave.
  _tipCirclesChecked = hadCircle && _movingTipCircle;
  if (!_movingElem || !_movingTipCircle) return;

  _movingTipCircle->UpdatePos(_movingElem->_x, _movingElem->_z);
  PlaceHelpBox();
  CullTipCircles(world);

  const CameraManager* camera = CameraManager::Instance();
  bool isOK = true;
  // By index, holding each group and member: a member's "Refresh" is a script call that may add
  // or remove map objects.
  const std::vector<std::shared_ptr<ProceduralGroup>>& visibles = world.Visibles();
  for (size_t g = 0; g < visibles.size(); ++g) {
    const std::shared_ptr<ProceduralGroup> group = visibles[g];
    for (size_t i = 0; i < group->Children().size(); ++i) {
      const std::shared_ptr<ProceduralLua> member = group->Children()[i];
      if (_ignoreMyCity && member->ElementType == ElementTagType::City &&
          member->_id == World::HotCityID) {
        continue;
      }
      if (UpdateMovingBoxRange(member)) continue;
      if (member->HaveFlag(ElementFlag::NoMovingTip) ||
          member->ElementType == ElementTagType::Creature) {
        continue;
      }
      if (moving_overlap::InCameraView(camera, member->_worldPosition)) {
        UpdateMovingElement(world, member, isOK);
      }
    }
  }
  if (TroopsMgr* marches = TroopsMgr::Instance()) {
    for (const auto& [id, march] : marches->m_troopsItemDict) {
      if (march && moving_overlap::InCameraView(camera, march->_worldPosition)) {
        UpdateMovingElement(world, march, isOK);
      }
    }
  }

  _lastElementCheck = isOK;
  Tint(*_movingTipCircle, _forceRed || !isOK ? engine::Color::Red() : engine::Color::Green());
}

bool MapBuildingMover::UpdateMovingBoxRange(const std::shared_ptr<ProceduralLua>& member) {
  if (!member->HaveFlag(ElementFlag::MovingBoxRange)) return false;
  const auto* element = dynamic_cast<const ProceduralElememt*>(member.get());
  if (!element || element->_movingCheckRange.size() < 3) return false;
  const std::vector<int32_t>& range = element->_movingCheckRange;
  const int32_t x = range[0];
  const int32_t z = range[1];
  const int32_t r = range[2];
  const int32_t circleX = _movingTipCircle->_x;
  const int32_t circleZ = _movingTipCircle->_z;
  const bool inside = x - r <= circleX && circleX < x + r && z - r <= circleZ && circleZ < z + r;
  if (inside != member->HaveFlag(ElementFlag::MovingStateIn)) {
    if (inside) {
      member->AddFlag(ElementFlag::MovingStateIn);
    } else {
      member->RemoveFlag(ElementFlag::MovingStateIn);
    }
    member->CallScriptFuncSimple("Refresh");
  }
  return true;
}

void MapBuildingMover::CullTipCircles(World& world) {
  const CameraManager* camera = CameraManager::Instance();
  for (auto entry = _tipCircles.begin(); entry != _tipCircles.end();) {
    const TipCircle& circle = entry->second;
    if (!_tipCirclesChecked &&
        !IsStillRegistered(world, MovingTipKey, circle.worldId, circle.creature)) {
      // Taken down by a clearing of the world: forgotten, never touched again.
      entry = _tipCircles.erase(entry);
      continue;
    }
    if (moving_overlap::InCameraView(camera, circle.creature->_worldPosition)) {
      ++entry;
      continue;
    }
    const int64_t worldId = circle.worldId;
    const bool registered = IsStillRegistered(world, MovingTipKey, worldId, circle.creature);
    entry = _tipCircles.erase(entry);
    if (registered) world.RemoveCreatureByID(MovingTipKey, worldId);
  }
}

void MapBuildingMover::UpdateMovingElement(World& world, const std::shared_ptr<ProceduralLua>& elem,
                                           bool& isOK) {
  const TipCircleKey key{elem->ElementType, elem->_id};
  auto found = _tipCircles.find(key);
  if (found == _tipCircles.end()) {
    TipCircle circle;
    circle.worldId = NextTipCircleId();
    circle.creature =
        world.AddCreature(MovingTipKey, circle.worldId, elem->_x, elem->_z, _tipPrefab,
                          GetScaleSizeByType(GetElementSizeType(elem)), "");
    const bool moves =
        elem->ElementType == ElementTagType::Troop || elem->ElementType == ElementTagType::Monster;
    if (moves) {
      if (auto* creature = dynamic_cast<MapBiology*>(elem.get())) {
        creature->AddMovingListener(circle.creature);
      }
    }
    found = _tipCircles.emplace(key, std::move(circle)).first;
  }
  ProceduralCreature& circle = *found->second.creature;

  const engine::Vector3& movedAt = _movingTipCircle->_worldPosition;
  const engine::Vector3& circleAt = circle._worldPosition;
  const float d = engine::Vector3::Distance(movedAt, circleAt);
  bool red = false;
  if (d < (circle._scale + _movingTipCircle->_scale) * 0.5f) {
    red = true;
  } else if (d <= World::GridCheckMinDistacne &&
             moving_overlap::MapCell(movedAt) == moving_overlap::MapCell(circleAt)) {
    red = true;
  }
  if (red) isOK = false;
  Tint(circle, red ? engine::Color::Red() : engine::Color::White());
}

void MapBuildingMover::RemoveElement(const std::shared_ptr<ProceduralLua>& elem) {
  if (!elem) return;
  const auto found = _tipCircles.find({elem->ElementType, elem->_id});
  if (found == _tipCircles.end()) return;
  const int64_t worldId = found->second.worldId;
  _tipCircles.erase(found);
  World::Instance()->RemoveCreatureByID(MovingTipKey, worldId);
}

}  // namespace orvessa
