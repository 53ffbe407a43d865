// The arena march: its generation under the arena manager and its drag.

#include "marches/ArenaTroopsItem.h"

#include <string>
#include <utility>

#include "battle/ArenaMgr.h"
#include "core/lua/KEGUITools.h"
#include "marches/BattleMarchRoot.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

engine::Routine ArenaTroopsItem::Generate() {
  return GenerateFromRootTemplate("ArenaTroopsItem",
                                  [this](engine::SceneObject* root) { OnRootArrived(root); });
}

void ArenaTroopsItem::OnRootArrived(engine::SceneObject* root) {
  const ArenaMgr* manager = ArenaMgr::Instance();
  if (!AdoptBattleRoot(root, "arenatroops_" + std::to_string(_id),
                       manager ? manager->TroopsRoot.Get() : nullptr)) {
    // Nothing to release here: either there was no root, or AdoptBattleRoot has already returned
    // it to the asset cache.
    return;
  }

  // The event carries the slot: the arena's scripts place their panels by slot.
  const int32_t slot = stanceIdx;
  // The slot was copied above, so the event reports the slot held when the root arrived, even if
  // stanceIdx changes before the units are done.
  SetTroopsUnits(
      true, nullptr, engine::Vector3::Zero(),
      [this, slot] {
        if (itemObj) itemObj->SetActive(true);
        KEGUITools::EmitEvent("EVT.Arena.OneTroopCreated", lua::Value(slot));
      },
      true);
}

void ArenaTroopsItem::SelectState() {
  // Names MapBiology explicitly, so a TroopsItem override would be bypassed.
  MapBiology::SelectState();
}

void ArenaTroopsItem::OnDrag() {
  TroopsItem::OnDrag();
  ArenaMgr* manager = ArenaMgr::Instance();
  // The base drag has already run, so a march that is not ready still gets that part.
  if (!ReadyState() || !manager || !itemTran) return;
  itemTran->SetLocalPosition(manager->m_hit.point);
  // Must follow the move, since it passes on the position just set.
  manager->UpdateSelectedPlotPosition(_id, itemTran->LocalPosition(), false);
}

void ArenaTroopsItem::SetPosition(const engine::Vector3& position) {
  if (itemTran) itemTran->SetLocalPosition(position);
}

}  // namespace orvessa
