// Moving mode's object and tips: opening and closing, finger dragging, the moved object's circle
// and help box, and the physics probe. The overlap test is in MapBuildingMoverOverlap.cpp.

#include "world/MapBuildingMover.h"

#include <memory>
#include <string>
#include <utility>

#include "camera/SceneObjectDragger.h"
#include "core/helper/Log.h"
#include "overlays/BorderLinesMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/Rigidbody.h"
#include "world/ColliderPlusTest.h"
#include "world/ElementTag.h"
#include "world/ProceduralCity.h"
#include "world/World.h"
#include "world/objects/ProceduralCreature.h"

namespace orvessa {

std::shared_ptr<ProceduralCity> MapBuildingMover::Open() {
  _isActived = true;
  if (!_movingElem) _movingElem = std::make_shared<ProceduralCity>();
  return _movingElem;
}

void MapBuildingMover::Close() {
  if (!_isActived) return;
  if (_movingElem) {
    _movingElem->Destroy();
    // Released as well: the object may still wait in the streaming queue, whose generation
    // would otherwise bring back scene objects that nobody takes down.
    _movingElem->Release();
  }
  _movingElem = nullptr;
  _movingElemTag = nullptr;
  _isActived = false;
}

bool MapBuildingMover::EnableDragGround() const {
  return static_cast<bool>(_movingTipCircle);
}

engine::Vector3 MapBuildingMover::MovingElementPos() const {
  if (!_movingElem) return engine::Vector3(0.0f, InvalidYValue, 0.0f);
  return _movingElem->_worldPosition;
}

void MapBuildingMover::UpdateElement(const engine::Vector3& p) {
  if (_movingElem) _movingElem->Move(p);
}

void MapBuildingMover::SetTipRed(bool toRed) {
  _forceRed = toRed;
  if (_movingTipCircle) UpdateMovingTip(*World::Instance());
}

float MapBuildingMover::GetScaleSizeByType(ElementSizeType sizeType) {
  switch (sizeType) {
    case ElementSizeType::Element:
      return World::ElementSize;
    case ElementSizeType::Monster:
      return World::MonsterSize;
    case ElementSizeType::ElementLittle:
      return World::ElementSizeLittle;
    case ElementSizeType::MonsterBoss:
      return World::MonsterBossSize;
    default:
      return World::CitySize;
  }
}

ElementSizeType MapBuildingMover::GetElementSizeType(const std::shared_ptr<ProceduralLua>& elem) {
  return elem ? SizeTypeOf(*elem) : ElementSizeType::City;
}

ElementSizeType MapBuildingMover::SizeTypeOf(const ProceduralLua& elem) {
  switch (elem.ElementType) {
    case ElementTagType::Element:
    case ElementTagType::Monster:
      return elem.ElementSize;
    case ElementTagType::Troop:
      return ElementSizeType::Monster;
    default:
      return ElementSizeType::City;
  }
}

// ---------------------------------------------------------------------------------------------
// Finger dragging
// ---------------------------------------------------------------------------------------------

void MapBuildingMover::ActiveObjectDragger(bool actived) {
  SceneObjectDragger* dragger = SceneObjectDragger::Instance();
  if (!actived) {
    if (dragger) dragger->SetDisactive();
    return;
  }
  _filterId = _movingElem ? _movingElem->_id : 0;
  _movingElemTag = nullptr;
  if (!dragger) {
    Log::Warning("MapBuildingMover: no SceneObjectDragger, the moving element cannot be dragged");
    return;
  }
  // The callbacks hold the mover weakly: the dragger may outlive a reset world.
  std::weak_ptr<MapBuildingMover> weakSelf = weak_from_this();
  dragger->SetActive(
      [weakSelf](engine::Component* collider) -> engine::SceneObject* {
        const std::shared_ptr<MapBuildingMover> self = weakSelf.lock();
        return self ? self->FilterDragged(collider) : nullptr;
      },
      [weakSelf](const engine::Vector3& position) {
        const std::shared_ptr<MapBuildingMover> self = weakSelf.lock();
        if (!self || !self->_movingElem) return;
        self->_movingElem->Move(position);
        self->UpdateMovingTip(*World::Instance());
      });
}

engine::SceneObject* MapBuildingMover::FilterDragged(engine::Component* collider) {
  if (!collider || !_movingElem) return nullptr;
  if (!_movingElemTag) {
    // Remembered once found; while the moved object's scene object has not loaded, asked again.
    if (engine::SceneObject* main = _movingElem->GetMainObject()) {
      _movingElemTag = engine::Ref<ElementTag>(main->GetComponentInChildren<ElementTag>(true));
    }
  }
  const ElementTag* tag = collider->GetSceneObject()->GetComponent<ElementTag>();
  if (!tag) return nullptr;
  if (tag->ElementType() == ElementTagType::City && tag->ID() == _filterId) return tag->Root();
  if (tag->ElementType() == ElementTagType::Creature && _movingTipCircle &&
      tag->ID() == _movingTipCircle->_id) {
    return _movingElemTag ? _movingElemTag->Root() : nullptr;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The moved object's circle and the help box
// ---------------------------------------------------------------------------------------------

void MapBuildingMover::ShowMovingTipCircle(bool enable, const std::string& prefab,
                                           const std::string& tipPrefab,
                                           const std::string& prefabHelpBox,
                                           ElementSizeType sizeType) {
  World& world = *World::Instance();
  if (!enable) {
    world.RemoveCreature(BorderTipKey);
    world.RemoveCreature(MovingTipKey);
    _movingTipCircle = nullptr;
    _tipHelpBox = nullptr;
    ForgetTipCircles();
    return;
  }
  if (!_movingElem) {
    Log::Warning("MapBuildingMover.ShowMovingTipCircle: no moving element, nothing to show");
    return;
  }
  _tipPrefab = tipPrefab;
  _forceRed = false;
  const int64_t id = _movingElem->_id;
  // The other circles kept from before are checked once against the world, which may have
  // taken them down since.
  if (!_movingTipCircle) DropUnregisteredTipCircles(world);
  _movingTipCircle = world.AddCreature(MovingTipKey, id, _movingElem->_x, _movingElem->_z, prefab,
                                       GetScaleSizeByType(sizeType), "");
  if (!prefabHelpBox.empty()) {
    _tipHelpBox = world.AddCreature(BorderTipKey, id - 1, _movingElem->_x, _movingElem->_z,
                                    prefabHelpBox, static_cast<float>(_borderTipSize), "");
    PlaceHelpBox();
  }
  UpdateMovingTip(world);

  const std::shared_ptr<ProceduralCreature> circle = _movingTipCircle;
  if (engine::SceneObject* loaded = circle->MainObject()) {
    SetUpMovingCircle(loaded);
    return;
  }
  std::weak_ptr<MapBuildingMover> weakSelf = weak_from_this();
  std::weak_ptr<ProceduralCreature> weakCircle = circle;
  circle->OnObjectLoaded().AddListener([weakSelf, weakCircle](engine::SceneObject* loaded) {
    const std::shared_ptr<MapBuildingMover> self = weakSelf.lock();
    // Only while it is still the moved object's circle.
    if (self && self->_movingTipCircle && self->_movingTipCircle == weakCircle.lock()) {
      self->SetUpMovingCircle(loaded);
    }
  });
}

void MapBuildingMover::SetUpMovingCircle(engine::SceneObject* loaded) {
  if (!loaded || !_movingTipCircle || !_movingElem) return;
  if (ElementTag* tag = loaded->GetComponentInChildren<ElementTag>(true)) {
    tag->GetSceneObject()->SetActive(true);
    tag->SetEnabled(true);
    tag->SetElementType(_movingTipCircle->ElementType);
    tag->SetID(_movingElem->_id);
    tag->SetRoot(loaded);
  }
  if (auto* body = loaded->GetComponent<engine::Rigidbody>()) {
    body->SetIsKinematic(false);
    body->SetVelocity(engine::Vector3());
  }
}

void MapBuildingMover::PlaceHelpBox() const {
  if (!_tipHelpBox || !_movingElem) return;
  const auto [x, z] =
      BorderLinesMgr::GetFixGridPos(_movingElem->_x, _movingElem->_z, _borderTipSize);
  _tipHelpBox->UpdatePos(x, z);
}

bool MapBuildingMover::IsStillRegistered(World& world, const std::string& group, int64_t id,
                                         const std::shared_ptr<ProceduralCreature>& creature) {
  return creature && world.FindCreature(group, id) == creature;
}

void MapBuildingMover::ForgetClearedTips(World& world) {
  // No creature has left the world's registry since the last look at the same circles under
  // the same moved object: the look would find what it found then.
  if (RegistryStateNow(world) == _lastRegistryCheck) return;
  DropClearedTips(world);
  _lastRegistryCheck = RegistryStateNow(world);
}

MapBuildingMover::RegistryCheck MapBuildingMover::RegistryStateNow(const World& world) const {
  return {&world,
          world._creatureRemovals,
          _movingElem.get(),
          _movingElem ? _movingElem->_id : 0,
          _movingTipCircle.get(),
          _tipHelpBox.get()};
}

void MapBuildingMover::DropClearedTips(World& world) {
  // The world takes a group's circles down together (a clearing, or the scripts removing the
  // group): while the moved object's circle stands, so do the others, and one lookup serves.
  if (_movingTipCircle && _movingElem &&
      IsStillRegistered(world, MovingTipKey, _movingElem->_id, _movingTipCircle)) {
    return;
  }
  _movingTipCircle = nullptr;
  if (_tipHelpBox &&
      !(_movingElem && IsStillRegistered(world, BorderTipKey, _movingElem->_id - 1, _tipHelpBox))) {
    _tipHelpBox = nullptr;
  }
  DropUnregisteredTipCircles(world);
}

// ---------------------------------------------------------------------------------------------
// The physics probe
// ---------------------------------------------------------------------------------------------

void MapBuildingMover::MovingColliderCheck(CheckEndCall checkEndCall) {
  if (!_movingTipCircle) {
    if (checkEndCall) checkEndCall(nullptr);
    return;
  }
  const std::shared_ptr<ProceduralCreature> circle = _movingTipCircle;
  if (engine::SceneObject* loaded = circle->MainObject()) {
    DoColliderCheck(loaded, checkEndCall);
    return;
  }
  // The probe waits for the circle's object. Its earlier loaded listeners give way to this one,
  // which still sets the circle up first: without that the circle could not be dragged.
  std::weak_ptr<MapBuildingMover> weakSelf = weak_from_this();
  std::weak_ptr<ProceduralCreature> weakCircle = circle;
  circle->OnObjectLoaded().RemoveAllListeners();
  circle->OnObjectLoaded().AddListener(
      [weakSelf, weakCircle, checkEndCall = std::move(checkEndCall)](engine::SceneObject* loaded) {
        const std::shared_ptr<MapBuildingMover> self = weakSelf.lock();
        if (self && self->_movingTipCircle && self->_movingTipCircle == weakCircle.lock()) {
          self->SetUpMovingCircle(loaded);
        }
        DoColliderCheck(loaded, checkEndCall);
      });
}

void MapBuildingMover::DoColliderCheck(engine::SceneObject* gameObj,
                                       const CheckEndCall& checkEndCall) {
  ColliderPlusTest* probe = gameObj ? gameObj->GetComponentInChildren<ColliderPlusTest>() : nullptr;
  if (!probe) {
    if (checkEndCall) checkEndCall(nullptr);
    return;
  }
  probe->StartTest(checkEndCall);
}

}  // namespace orvessa
