// The arena march: its generation under the arena manager and its drag.

#include "marches/ArenaTroopsItem.h"

#include <string>
#include <utility>

#include "battle/ArenaMgr.h"
#include "core/lua/KEGUITools.h"
#include "marches/BattleMarchRoot.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Yield.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

engine::Routine ArenaTroopsItem::Generate() {
  BeginGenerate();
  if (TroopsMgr* manager = TroopsMgr::Instance()) {
    InstantiateAsyncSlack(manager->troopsRootPrefabPath,
                          [this](engine::SceneObject* root) { OnRootArrived(root); });
  } else {
    engine::Debug::LogWarning(
        "ArenaTroopsItem.Generate: no march manager for the root template, id:" +
        std::to_string(_id));
  }
  // Nothing of the march is touched after the wait: the routine may outlive it.
  engine::Yield nextFrame = engine::Yield::NextFrame();
  co_yield std::move(nextFrame);
}

void ArenaTroopsItem::OnRootArrived(engine::SceneObject* root) {
  if (!root) return;
  if (!_troopsData) {
    engine::Debug::LogWarning("Error: Create 'TroopsItem' fail troopsData is null!\n");
    ReturnToAssetCache(root);
    return;
  }
  const ArenaMgr* manager = ArenaMgr::Instance();
  TakeRootObject(root);
  PlaceBattleMarchRoot(*root, "arenatroops_" + std::to_string(_id),
                       manager ? manager->TroopsRoot.Get() : nullptr);

  itemTran->SetLocalPosition(TroopsMgr::GetWorldPositionByGridPosition(
      engine::Vector2(static_cast<float>(_x), static_cast<float>(_z))));
  _isDelayDestory = false;

  // The event carries the slot: the arena's scripts place their panels by slot.
  const int32_t slot = stanceIdx;
  SetTroopsUnits(
      true, nullptr, engine::Vector3::Zero(),
      [this, slot] {
        if (itemObj) itemObj->SetActive(true);
        KEGUITools::EmitEvent("EVT.Arena.OneTroopCreated", lua::Value(slot));
      },
      true);
}

void ArenaTroopsItem::SelectState() {
  MapBiology::SelectState();
}

void ArenaTroopsItem::OnDrag() {
  TroopsItem::OnDrag();
  ArenaMgr* manager = ArenaMgr::Instance();
  if (!ReadyState() || !manager || !itemTran) return;
  itemTran->SetLocalPosition(manager->m_hit.point);
  manager->UpdateSelectedPlotPosition(_id, itemTran->LocalPosition(), false);
}

void ArenaTroopsItem::SetPosition(const engine::Vector3& position) {
  if (itemTran) itemTran->SetLocalPosition(position);
}

}  // namespace orvessa
