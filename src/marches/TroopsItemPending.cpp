// Placeholder bodies of the march's creation, units and zoom (helper "item" replaces this file).
#include "marches/MarchesSubsystem.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsItem_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa {

engine::Routine TroopsItem::Generate() {
  // Named with the base class because the plain name would resolve to this method again and
  // recurse without end. The same holds for the other forwards below.
  return MapBiology::Generate();
}
void TroopsItem::SetTroopsUnits(bool, const UnitRecords*, const engine::Vector3&, Callback, bool) {}
void TroopsItem::SetTransportUnit(bool) {}
// The answer is false whatever state the march is in; UpdateSimplyMode likewise returns false and
// changes nothing.
bool TroopsItem::IsCanUseSimply() const {
  return false;
}
bool TroopsItem::UpdateSimplyMode() {
  return false;
}
void TroopsItem::OnSightDistanceChanged(float) {}
void TroopsItem::DoLodByDist(float, bool) {}
void TroopsItem::CheckUpdatePrefabByLod(int32_t lod) {
  MapBiology::CheckUpdatePrefabByLod(lod);
}
void TroopsItem::CheckLodOnCreated() {
  MapBiology::CheckLodOnCreated();
}
void TroopsItem::Hide() {
  MapBiology::Hide();
}
void TroopsItem::LodHide() {
  MapBiology::LodHide();
}
void TroopsItem::SwithShadowMode(bool value) {
  MapBiology::SwithShadowMode(value);
}
void TroopsItem::View(bool isCalculationPath) {
  MapBiology::View(isCalculationPath);
}
// From here to OnTroopUnitCreateOver the bodies are empty: a call returns at once, leaves the
// march as it was and does not go on to MapBiology.
void TroopsItem::WaitDestroyHide() {}
void TroopsItem::SelectTarget(int64_t, int32_t, const engine::Vector3&) {}
void TroopsItem::Move(const engine::Vector3&) {}
void TroopsItem::OnDrag() {}
void TroopsItem::ReleasesSelect() {}
void TroopsItem::DoCreateTroopObj(engine::SceneObject*, bool) {}
void TroopsItem::DoCreateTroopUnit(engine::SceneObject*, const std::shared_ptr<TroopsUnitData>&,
                                   const engine::Vector3&, bool, const std::shared_ptr<int32_t>&) {}
void TroopsItem::OnTroopUnitCreateOver(const Callback&) {}

void RegisterTroopsItem(lua::LuaState& state) {
  // The binder has to exist first: BindTroopsItemStatus receives it by reference, so whatever it
  // adds lands on the same "TroopsItem" class as the members bound here.
  TroopsItemBinder binder(state, "TroopsItem");
  BindTroopsItemStatus(binder);
}

}  // namespace orvessa
