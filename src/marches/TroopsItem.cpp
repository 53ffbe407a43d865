// The march's data, readiness, its overrides of the creature's look, the script relays of touch
// control and its destruction.

#include "marches/TroopsItem.h"

#include <stdexcept>

#include "core/lua/KEGUITools.h"
#include "core/lua/bindings/MathTables.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace troops_item_relays {

// A point as a script Vector3 for a call into the march's table (nil without a script state).
lua::Value PointArg(const engine::Vector3& point) {
  lua::LuaState* state = ToolkitLuaState();
  return state ? script_tables::Vector3Value(*state, point) : lua::Value();
}

}  // namespace troops_item_relays

TroopsItem::TroopsItem() = default;

void TroopsItem::SetTroopsData(const std::shared_ptr<TroopsData>& data) {
  if (!data) {
    throw std::invalid_argument(
        "Error: troops item 'SetTroopsData' fail! The troops data is null!");
  }
  _troopsData = data;
  SetMapBiologyData(data);
}

bool TroopsItem::ReadyState() const {
  return MapBiology::ReadyState() && _troopsData;
}

// ---- the creature's look, unchanged or completed ----

void TroopsItem::CheckLodOnCreated() {
  MapBiology::CheckLodOnCreated();
}

void TroopsItem::Hide() {
  MapBiology::Hide();
}

void TroopsItem::LodHide() {
  MapBiology::LodHide();
}

void TroopsItem::SwithShadowMode(bool bSimpleShadow) {
  MapBiology::SwithShadowMode(bSimpleShadow);
}

void TroopsItem::View(bool isCalculationPath) {
  if (!itemObj) return;
  MapBiology::View(isCalculationPath);
  // A march shown again faces its data's direction and is no longer held for a delayed
  // destruction.
  TurnToImmediate();
  _isDelayDestory = false;
}

void TroopsItem::WaitDestroyHide() {
  if (engine::SceneObject* root = itemObj.Get()) root->SetActive(false);
}

// ---- script relays of touch control ----

void TroopsItem::SelectTarget(int64_t targetId, int32_t targetType,
                              const engine::Vector3& targetPosition) {
  CallScriptFunc("SelectTarget", {lua::Value(_id), lua::Value(targetId), lua::Value(targetType),
                                  troops_item_relays::PointArg(targetPosition)});
}

void TroopsItem::Move(const engine::Vector3& targetPoint) {
  CallScriptFunc("Move", {lua::Value(_id), troops_item_relays::PointArg(targetPoint)});
}

void TroopsItem::OnDrag() {
  CallScriptFunc("OnDrag", {lua::Value(_id)});
}

void TroopsItem::ReleasesSelect() {
  CallScriptFunc("OnRelease", {lua::Value(_id)});
}

// ---- destruction ----

void TroopsItem::ShiftDestroy() {
  if (IsSceneMarchType(GetUnitType())) {
    // An arena or dungeon march is none of the march manager's: the world's march of the same
    // id keeps its registry entry and its symbol.
    MapBiology::ShiftDestroy();
    DelayShiftDestroyOver();
    return;
  }
  if (GetUnitType() == UnitType::Troop) {
    // A march waits in the manager's queue; the manager's pacing destroys it later. When the
    // manager refuses (no manager, or the id is queued already) it goes at once.
    TroopsMgr* manager = TroopsMgr::Instance();
    if (!manager || !manager->DelayShiftDestroy(_id)) MapBiology::ShiftDestroy();
    return;
  }
  tilod2item.reset();
  TroopsItemLod2::Destroy(_id);
  MapBiology::ShiftDestroy();
  DelayShiftDestroyOver();
  if (TroopsMgr* manager = TroopsMgr::Instance()) manager->RemoveFromDict(_id);
}

void TroopsItem::DelayShiftDestroyOver() {
  tilod2item.reset();
  targetID = 0;
  targetType.clear();
  rowNumber = -1;
  _isDelayDestory = false;
  _troopsData.reset();
  isSimply = false;
  PrefabState = 0;
}

}  // namespace orvessa
