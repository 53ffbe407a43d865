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
        ring->ShowSubObjectActive(item.subIndex, item.targetTagType, item.scale, item.offset);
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
