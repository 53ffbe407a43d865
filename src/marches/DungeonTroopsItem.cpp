// The dungeon march: its generation under the dungeon manager, its drag and the tutorial drag's
// route preview.

#include "marches/DungeonTroopsItem.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/DungeonMgr.h"
#include "camera/CameraManager.h"
#include "core/lua/GameEventMgr.h"
#include "core/lua/KEGUITools.h"
#include "marches/BattleMarchRoot.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace orvessa {

namespace dungeon_troops_item {

// The dungeon's ground collider that a tutorial drag may end on.
constexpr const char* kFullMapCollider = "FullMapCollider";
// A slot point's march stands this far along world z from it.
constexpr float kSlotOffsetZ = -1.5f;
// Where the preview ends when the pointer is over nothing suitable: this far from the root on
// every axis.
constexpr float kMissOffset = 10.0f;
// From this distance to the tutorial's target point on, the previewed route is red.
constexpr float kIllegalDistance = 5.0f;

}  // namespace dungeon_troops_item

engine::Routine DungeonTroopsItem::Generate() {
  return GenerateFromRootTemplate("DungeonTroopsItem",
                                  [this](engine::SceneObject* root) { OnRootArrived(root); });
}

void DungeonTroopsItem::OnRootArrived(engine::SceneObject* root) {
  const DungeonMgr* manager = DungeonMgr::Instance();
  if (!AdoptBattleRoot(root, "dungeontroops_" + std::to_string(_id),
                       manager ? manager->TroopsRoot.Get() : nullptr)) {
    return;
  }
  SetUnitType(stanceIdx == 0 ? UnitType::Guide : UnitType::Dungeon);

  SetTroopsUnits(
      true, nullptr, engine::Vector3::Zero(),
      [this] {
        if (itemObj) itemObj->SetActive(true);
      },
      true);
}

void DungeonTroopsItem::SelectState() {
  MapBiology::SelectState();
}

void DungeonTroopsItem::OnDrag() {
  TroopsItem::OnDrag();
  DungeonMgr* manager = DungeonMgr::Instance();
  if (!ReadyState() || !manager || !itemTran) return;
  itemTran->SetLocalPosition(manager->m_hit.point);
  manager->UpdateSelectedPlotPosition(_id, itemTran->LocalPosition(), false);
}

void DungeonTroopsItem::OnDragInGuide() {
  namespace steps = dungeon_troops_item;
  TroopsItem::OnDrag();
  if (_id != GuideDragTroopId) return;
  if (!bStartDragInGuide) {
    KEGUITools::EmitEvent3("EVI.CsToLua.GuideMapBattle.DragTroop", lua::Value(true),
                           lua::Value(GuideDragTroopId), lua::Value());
    bStartDragInGuide = true;
  }
  // Without its root the march has no place to preview a route from.
  if (!itemTran) return;

  std::vector<engine::RaycastHit> hits;
  if (const engine::Camera* camera = CameraManager::main()) {
    hits = engine::Physics::RaycastAll(camera->ScreenPointToRay(engine::Input::MousePosition()));
  }
  const engine::Vector3 rootPosition = itemTran->Position();
  endPoint =
      rootPosition + engine::Vector3(steps::kMissOffset, steps::kMissOffset, steps::kMissOffset);
  engine::RaycastHit chosen;
  if (IsRayHitCollider(hits, chosen)) endPoint = chosen.point;

  GameEventMgr::Call(EnumGameEvent::MapPreviewPathCreateForGuide,
                     ObjectArray{std::vector<engine::Vector3>{rootPosition, endPoint}});
  const bool illegal = engine::Vector3::Distance(endPoint, legalPoint) >= steps::kIllegalDistance;
  GameEventMgr::Call(EnumGameEvent::MapPreviewPathColor,
                     ObjectArray{illegal ? engine::Color::Red() : engine::Color::White()});
}

bool DungeonTroopsItem::IsRayHitCollider(const std::vector<engine::RaycastHit>& hits,
                                         engine::RaycastHit& hit) {
  for (const engine::RaycastHit& candidate : hits) {
    if (!candidate.collider) continue;
    const engine::SceneObject* object = candidate.collider->GetSceneObject();
    const bool fullMap = object && object->GetName() == dungeon_troops_item::kFullMapCollider;
    if (fullMap || candidate.collider->GetComponent<MapBiologyOperation>()) {
      hit = candidate;
      return true;
    }
  }
  hit = engine::RaycastHit();
  return false;
}

void DungeonTroopsItem::SetPosition(const engine::Vector3& position) {
  if (itemTran) {
    itemTran->SetLocalPosition(engine::Vector3(position.x, 0.0f, position.z) +
                               engine::Vector3(0.0f, 0.0f, dungeon_troops_item::kSlotOffsetZ));
  }
}

void DungeonTroopsItem::SetTroopsPosition(const engine::Vector3& pos) {
  if (itemTran) itemTran->SetLocalPosition(pos);
}

}  // namespace orvessa
