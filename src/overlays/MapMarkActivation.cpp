#include "overlays/MapMarkActivation.h"

#include "overlays/MapMarkSelect.h"
#include "overlays/MapMarkTarget.h"
#include "overlays/MapMarkTroopsTargetArrow.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

namespace map_mark {

// How long the selection circle's closing look runs before a hide calls back.
constexpr float kSelectOffTime = 0.3f;

}  // namespace map_mark

void StartMarkLook(const MapMarkMgr::ObjItem& item) {
  using Type = MapMarkMgr::EnumMarkType;
  const engine::SceneObject* object = item.go.Get();
  if (!object) return;
  switch (item.markType) {
    case Type::TroopsTargetArrow:
      if (auto* arrows = object->GetComponent<MapMarkTroopsTargetArrow>()) {
        arrows->ShowEndPointArrow(item.subIndex);
      }
      break;
    case Type::TroopsTargetMapElemSelected:
      if (auto* ring = object->GetComponent<MapMarkTarget>()) {
        // The manager's placement already stands the ring at its point plus the offset; moving
        // it by the offset again would put it off by one offset more at every showing (and for
        // ever where the followed id is not found and nothing places it again).
        ring->ShowSubObjectActive(item.subIndex, item.targetTagType, item.scale,
                                  engine::Vector3::Zero());
      }
      break;
    case Type::TroopsSelected:
      if (auto* circle = object->GetComponent<MapMarkSelect>()) {
        circle->DoAnim(item.cfgDiameter, item.baseDist, item.relation, item.sortingOrder,
                       map_mark::kSelectOffTime);
      }
      break;
    default:
      break;
  }
}

}  // namespace orvessa
