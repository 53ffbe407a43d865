/*
 * Exposes the unit base to scripts, with its questions as methods and its state as read and write
 * properties. The bindings name virtual members, and a call through a pointer to a virtual member
 * reaches the override, so a derived unit answers with its own version even through these base
 * bindings.
 */
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/CUnit.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterCUnit(lua::LuaState& state) {
  lua::ClassBinder<CUnit> binder(state, "CUnit");
  binder.Static("New", lua::ComponentConstructor<CUnit>())
      .Method("GetHurtEffectNode", &CUnit::GetHurtEffectNode)
      .Method("IsOffenseClamp", &CUnit::IsOffenseClamp)
      .Method("IsFriendlyClamp", &CUnit::IsFriendlyClamp)
      .Method("IsEnemyClamp", &CUnit::IsEnemyClamp)
      .Method("FaceToExpect", &CUnit::FaceToExpect)
      .Property("IsDestroyed", &CUnit::IsDestroyed, &CUnit::SetIsDestroyed)
      .Property("AttackTarget", &CUnit::AttackTarget, &CUnit::SetAttackTarget)
      .Property("ID", &CUnit::ID, &CUnit::SetID)
      .Property("HpRate", &CUnit::HpRate, &CUnit::SetHpRate)
      .Property("Flag", &CUnit::Flag, &CUnit::SetFlag);
}

}  // namespace orvessa
