/*
 * Places, shows and clears the scene object behind one map mark. Place keeps the requested point
 * and moves the transform by a rule chosen from the mark type, while SetActive starts the mark's
 * look when the object really turns on. Reset drops what the mark follows and hides it through
 * SetActive. Object and transform are looked up again on each use, so a mark without them still
 * records its state.
 */
#include <memory>

#include "marches/TroopsMgr.h"
#include "overlays/MapMarkActivation.h"
#include "overlays/MapMarkMgr.h"

namespace orvessa {

namespace map_mark {

// The target arrow stands two units above and two behind the point it marks.
const engine::Vector3 kTargetArrowLift(0.0f, 2.0f, -2.0f);

}  // namespace map_mark

MapMarkMgr::ObjItem::ObjItem(engine::SceneObject* object, EnumMarkType type, bool multi)
    : isMul(multi),
      markType(type),
      go(object),
      goTrans(object ? object->GetTransform() : nullptr) {}

void MapMarkMgr::ObjItem::Place(const engine::Vector3& point) {
  tempPos = point;
  if (markType == EnumMarkType::TroopsSelected && troopsRowNum == -1) {
    // The value -1 means the row is not known yet, so the lookup is repeated only until it gives
    // another value; Reset restores -1 for the next followed troop.
    troopsRowNum = TroopsMgr::GetTroopsDisplayRow(followID);
  }
  engine::Transform* transform = goTrans.Get();
  if (!transform) return;
  switch (markType) {
    case EnumMarkType::TroopsTargetArrow:
      // A point of (10, 0, 5) puts the arrow at (10, 2, 3).
      transform->SetLocalPosition(point + map_mark::kTargetArrowLift);
      break;
    case EnumMarkType::TroopsTargetMapElemSelected:
      transform->SetLocalPosition(point + offset);
      break;
    default:
      transform->SetLocalPosition(point);
      break;
  }
}

void MapMarkMgr::ObjItem::SetActive(bool active) {
  activeFlag = active;
  engine::SceneObject* object = go.Get();
  // An object already in the wanted state is left alone, so a repeated activation does not restart
  // the look.
  if (!object || object->ActiveSelf() == active) return;
  object->SetActive(active);
  if (active) StartMarkLook(*this);
}

void MapMarkMgr::ObjItem::Reset() {
  position = engine::Vector3::Zero();
  followTran = nullptr;
  followID = 0;
  followTroopsItem.reset();
  SetActive(false);
  troopsRowNum = -1;
  subIndex = -1;
}

engine::Vector3 MapMarkMgr::ObjItem::InParentSpace(const engine::Vector3& point) const {
  const engine::Transform* transform = goTrans.Get();
  const engine::Transform* parent = transform ? transform->GetParent() : nullptr;
  // Without a parent the point comes back unchanged, since a root's local space is world space.
  return parent ? parent->InverseTransformPoint(point) : point;
}

}  // namespace orvessa
