// Moving mode's overlap test: the circles of the objects in the camera's view, their colours, the
// moving-box ranges and the verdict. It runs on every drag step, so once the circles exist it
// walks the visible groups and the marches in place and allocates nothing.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/CameraTestRect.h"
#include "marches/IUnitMovingHandler.h"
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

// The map cell (map coordinates divided by 1000) of a world position.
std::pair<int32_t, int32_t> MapCell(const engine::Vector3& p) {
  const MapCoord coord = World::Pos2Coord(p);
  return {coord.x / 1000, coord.y / 1000};
}

float DistanceSqr(const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}

}  // namespace moving_overlap

// Stands between a moving map creature and the circle that follows it: the circle takes every
// step as the creature's own listener would (and its release still takes the follower off the
// creature's list), and the mover's copy of the circle's position follows too.
class MapBuildingMover::CircleFollower final : public IUnitMovingHandler {
 public:
  CircleFollower(std::shared_ptr<ProceduralCreature> circle, MapBuildingMover& mover, size_t index)
      : _circle(std::move(circle)), _mover(&mover), _index(index) {}

  void Init(RemoveAction removeAction) override { _circle->Init(std::move(removeAction)); }
  void OnAgentMoving(const engine::Vector3& worldPos) override {
    _circle->OnAgentMoving(worldPos);
    if (_mover) _mover->FollowedStep(_index);
  }
  void OnRelease() override { _circle->OnRelease(); }

  // The mover keeps the circle at another place of its list.
  void MovedTo(size_t index) { _index = index; }
  // The mover forgot the circle (or is gone): the steps only move the circle.
  void Detach() { _mover = nullptr; }

 private:
  const std::shared_ptr<ProceduralCreature> _circle;
  MapBuildingMover* _mover;
  size_t _index;
};

MapBuildingMover::~MapBuildingMover() {
  ForgetTipCircles();
}

void MapBuildingMover::FollowedStep(size_t index) {
  TipCircle& circle = _tipCircles[index];
  _circlesMovedSinceCull = true;
  circle.at = circle.creature->_worldPosition;
  circle.cell = moving_overlap::MapCell(circle.at);
}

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

// The steps of the walk for one object, inline: they run for every object on every drag step,
// where a call costs about as much as the test. UpdateMovingElement is called from both walks
// (the visible groups and the marches), and the compiler would keep it out of line.

inline void MapBuildingMover::TintTipCircle(TipCircle& circle, bool red) {
  const CircleTint tint = red ? CircleTint::Red : CircleTint::White;
  if (circle.tint == tint) return;
  circle.tint = tint;
  circle.creature->UpdateColor(red ? engine::Color::Red() : engine::Color::White());
}

inline MapBuildingMover::TipCircle& MapBuildingMover::TipCircleOf(World& world,
                                                                  ProceduralLua& elem) {
  const TipCircleKey key{elem.ElementType, elem._id};
  if (_walkCursor < _walkOrder.size()) {
    const size_t hinted = _walkOrder[_walkCursor];
    if (hinted < _tipCircles.size() && _tipCircles[hinted].key == key) {
      ++_walkCursor;
      return _tipCircles[hinted];
    }
  }
  return FindOrAddTipCircle(world, elem, key);
}

[[gnu::always_inline]] inline void MapBuildingMover::UpdateMovingElement(World& world,
                                                                         ProceduralLua& elem,
                                                                         bool& isOK) {
  TipCircle& circle = TipCircleOf(world, elem);
  // Squared distances against squared limits: the same comparisons without a root. Without
  // branches: which circles overlap changes from step to step.
  const float dSqr = moving_overlap::DistanceSqr(_movedAt, circle.at);
  const float apart = (circle.diameter + _movedDiameter) * 0.5f;
  const float cellCheck = World::GridCheckMinDistacne;
  const bool red =
      (dSqr < apart * apart) | ((dSqr <= cellCheck * cellCheck) & (_movedCell == circle.cell));
  isOK &= !red;
  TintTipCircle(circle, red);
}

void MapBuildingMover::ProbeMovingElement(World& world, ProceduralLua& elem, bool& isOK) {
  UpdateMovingElement(world, elem, isOK);
}

void MapBuildingMover::UpdateMovingTip(World& world) {
  _lastElementCheck = false;
  ForgetClearedTips(world);
  if (!_movingElem || !_movingTipCircle) return;

  _movingTipCircle->UpdatePos(_movingElem->_x, _movingElem->_z);
  PlaceHelpBox();
  CullTipCircles(world);

  const CameraTestRect view(CameraManager::Instance());
  bool isOK = true;
  _walkCursor = 0;
  _movedAt = _movingTipCircle->_worldPosition;
  _movedDiameter = _movingTipCircle->_scale;
  _movedCell = moving_overlap::MapCell(_movedAt);
  // By index: a member's "Refresh" is a script call that may add or remove map objects (the
  // range step holds the member it calls); everything else here leaves the groups as they are.
  const std::vector<std::shared_ptr<ProceduralGroup>>& visibles = world.Visibles();
  for (size_t g = 0; g < visibles.size(); ++g) {
    const std::shared_ptr<ProceduralGroup> group = visibles[g];
    for (size_t i = 0; i < group->Children().size(); ++i) {
      const std::shared_ptr<ProceduralLua>& member = group->Children()[i];
      if (_ignoreMyCity && member->ElementType == ElementTagType::City &&
          member->_id == World::HotCityID) {
        continue;
      }
      if (member->HaveFlag(ElementFlag::MovingBoxRange)) {
        if (UpdateMovingBoxRange(member)) continue;
      }
      if (member->HaveFlag(ElementFlag::NoMovingTip) ||
          member->ElementType == ElementTagType::Creature) {
        continue;
      }
      if (view.Contains(member->_worldPosition.x, member->_worldPosition.z)) {
        UpdateMovingElement(world, *member, isOK);
      }
    }
  }
  if (TroopsMgr* marches = TroopsMgr::Instance()) {
    for (const auto& [id, march] : marches->m_troopsItemDict) {
      if (march && view.Contains(march->_worldPosition.x, march->_worldPosition.z)) {
        UpdateMovingElement(world, *march, isOK);
      }
    }
  }
  _walkOrder.resize(std::min(_walkOrder.size(), _walkCursor));

  _lastElementCheck = isOK;
  Tint(*_movingTipCircle, _forceRed || !isOK ? engine::Color::Red() : engine::Color::Green());
}

bool MapBuildingMover::UpdateMovingBoxRange(const std::shared_ptr<ProceduralLua>& member) {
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
    // Held for the call: the script may take it off the map, and `member` with it.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::shared_ptr<ProceduralLua> held = member;
    if (inside) {
      held->AddFlag(ElementFlag::MovingStateIn);
    } else {
      held->RemoveFlag(ElementFlag::MovingStateIn);
    }
    held->CallScriptFuncSimple("Refresh");
  }
  return true;
}

void MapBuildingMover::EraseTipCircle(size_t index) {
  _tipCircleIndex.erase(_tipCircles[index].key);
  if (_tipCircles[index].follower) _tipCircles[index].follower->Detach();
  if (index + 1 != _tipCircles.size()) {
    _tipCircles[index] = std::move(_tipCircles.back());
    _tipCircleIndex[_tipCircles[index].key] = index;
    if (_tipCircles[index].follower) _tipCircles[index].follower->MovedTo(index);
  }
  _tipCircles.pop_back();
  _walkOrder.clear();
}

void MapBuildingMover::ForgetTipCircles() {
  for (TipCircle& circle : _tipCircles) {
    if (circle.follower) circle.follower->Detach();
  }
  _tipCircles.clear();
  _tipCircleIndex.clear();
  _walkOrder.clear();
}

void MapBuildingMover::CullTipCircles(World& world) {
  const CameraTestRect view(CameraManager::Instance());
  // Every circle kept stood inside this same rectangle at the last clean-up and none has moved
  // or been made since: none can be outside.
  if (!_circlesMovedSinceCull && view == _culledView) return;
  _circlesMovedSinceCull = false;
  _culledView = view;
  // Backwards: an erased circle takes the last one's place, which has been looked at already.
  for (size_t i = _tipCircles.size(); i-- > 0;) {
    const TipCircle& circle = _tipCircles[i];
    if (view.Contains(circle.at.x, circle.at.z)) continue;
    const int64_t worldId = circle.worldId;
    const bool registered = IsStillRegistered(world, MovingTipKey, worldId, circle.creature);
    EraseTipCircle(i);
    if (registered) world.RemoveCreatureByID(MovingTipKey, worldId);
  }
}

void MapBuildingMover::DropUnregisteredTipCircles(World& world) {
  for (size_t i = _tipCircles.size(); i-- > 0;) {
    const TipCircle& circle = _tipCircles[i];
    if (!IsStillRegistered(world, MovingTipKey, circle.worldId, circle.creature)) {
      EraseTipCircle(i);
    }
  }
}

MapBuildingMover::TipCircle& MapBuildingMover::FindOrAddTipCircle(World& world, ProceduralLua& elem,
                                                                  const TipCircleKey& key) {
  size_t index = 0;
  if (const auto found = _tipCircleIndex.find(key); found != _tipCircleIndex.end()) {
    index = found->second;
  } else {
    TipCircle circle;
    circle.key = key;
    circle.worldId = NextTipCircleId();
    circle.creature = world.AddCreature(MovingTipKey, circle.worldId, elem._x, elem._z, _tipPrefab,
                                        GetScaleSizeByType(SizeTypeOf(elem)), "");
    circle.at = circle.creature->_worldPosition;
    circle.cell = moving_overlap::MapCell(circle.at);
    circle.diameter = circle.creature->_scale;
    // A creature from the world's pool may still wear its last colour.
    const engine::Color& worn = circle.creature->_drawColor;
    circle.tint = worn == engine::Color::White() ? CircleTint::White
                  : worn == engine::Color::Red() ? CircleTint::Red
                                                 : CircleTint::Other;
    // Made at the object's map coordinates, which may lie just off the rectangle the object's
    // own position is inside.
    _circlesMovedSinceCull = true;
    index = _tipCircles.size();
    const bool moves =
        elem.ElementType == ElementTagType::Troop || elem.ElementType == ElementTagType::Monster;
    auto* followed = moves ? dynamic_cast<MapBiology*>(&elem) : nullptr;
    if (followed) circle.follower = std::make_shared<CircleFollower>(circle.creature, *this, index);
    _tipCircles.push_back(std::move(circle));
    _tipCircleIndex.emplace(key, index);
    // Listed once the circle is in the list: the follower writes its steps there.
    if (followed) followed->AddMovingListener(_tipCircles[index].follower);
  }
  if (_walkCursor < _walkOrder.size()) {
    _walkOrder[_walkCursor] = index;
  } else {
    _walkOrder.push_back(index);
  }
  ++_walkCursor;
  return _tipCircles[index];
}

void MapBuildingMover::RemoveElement(const std::shared_ptr<ProceduralLua>& elem) {
  if (!elem) return;
  const auto found = _tipCircleIndex.find({elem->ElementType, elem->_id});
  if (found == _tipCircleIndex.end()) return;
  const size_t index = found->second;
  const int64_t worldId = _tipCircles[index].worldId;
  EraseTipCircle(index);
  World::Instance()->RemoveCreatureByID(MovingTipKey, worldId);
}

}  // namespace orvessa
