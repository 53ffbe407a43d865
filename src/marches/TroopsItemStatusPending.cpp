// Placeholder bodies of the march's status reactions (helper "status" replaces this file).
#include "marches/MarchesSubsystem.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsItem_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void TroopsItem::ChangedStatus(int32_t status, bool isInit) {
  // Both arguments go on unchanged, so the reaction is the base's alone. The class name is needed
  // here and in the other forwards below, as the plain name would call this method again.
  MapBiology::ChangedStatus(status, isInit);
}
void TroopsItem::PlayAnimByStatus(int32_t) {}
void TroopsItem::SetMoveEffectActive(int32_t) {}
void TroopsItem::SetMoveEffectDire() {}
void TroopsItem::SetBattleEffectActive(int32_t) {}
void TroopsItem::SetKingdomBuffEffectActive(bool) {}
void TroopsItem::Unfold(const Callback&) {}
void TroopsItem::Homing(const Callback&, bool) {}
void TroopsItem::Redeploy(const std::shared_ptr<TroopsData::ArmyDict>&) {}
void TroopsItem::FormationAction(EnumTexSheetAnimType, TroopsFormationStatus) {}
// TurnTo and DoTurnTo each go to the base method of the same name, so the base's division of work
// between the two is kept.
void TroopsItem::TurnTo(float direction, bool isPlayWalkAnim) {
  MapBiology::TurnTo(direction, isPlayWalkAnim);
}
void TroopsItem::DoTurnTo(float direction, bool isPlayWalkAnim) {
  MapBiology::DoTurnTo(direction, isPlayWalkAnim);
}
void TroopsItem::UpdateTroopsData(const TroopsData::SoldierMap&) {}
// Reports false for any soldier id and number, and leaves the counts as they are.
bool TroopsItem::LossSoldiers(int32_t, int32_t) {
  return false;
}
void TroopsItem::WhenUnitDieOut(TroopsUnit*, int32_t) {}
void TroopsItem::DoFormationCoverOnBattle(float, TroopsUnit*, int32_t) {}
void TroopsItem::OnDead() {}
void TroopsItem::ClearTroopSoldierss() {}
void TroopsItem::UpdateCurrPosition(int32_t x, int32_t z, bool isCurrWorldPos) {
  MapBiology::UpdateCurrPosition(x, z, isCurrWorldPos);
}
void TroopsItem::ForceUpdateCurrPosition(int32_t, int32_t) {}
void TroopsItem::UpdateSpeed(float speed) {
  MapBiology::UpdateSpeed(speed);
}
void TroopsItem::Stop() {
  MapBiology::Stop();
}
void TroopsItem::StopMove() {}
void TroopsItem::Stationed() {}
void TroopsItem::Attack(int64_t, const std::string&) {}
engine::Vector3 TroopsItem::GetTargetPosition() const {
  // Stands for "no target", the same value TroopsItemStatus.cpp returns when the target id is not
  // positive or the kind is not "troops". A caller has to tell it apart from a real place before
  // using it.
  return {-1.0f, -1.0f, -1.0f};
}
// This count and the two below are all zero, so a loop over rows, columns or units makes no pass;
// a caller that divides by one of them has to check it first.
int32_t TroopsItem::GetRowNum() const {
  return 0;
}
int32_t TroopsItem::GetOneRowColumnNum(int32_t) const {
  return 0;
}
int32_t TroopsItem::GetNotEmptyAndNotDeadArmyUnitCount() const {
  return 0;
}
void TroopsItem::UnitMoveOverCallback(int32_t) {}
void TroopsItem::UnitStartMoveCallback(float, int32_t) {}

// Leaves the binder as it came, so the class keeps just the members its caller has bound.
void BindTroopsItemStatus(TroopsItemBinder&) {}

}  // namespace orvessa

namespace orvessa {
void RegisterTroopsFormationStatus(lua::LuaState&) {}
}  // namespace orvessa
