/*
 * Makes TroopsSoundHelper usable from Lua under its C++ names: fields as properties, methods as
 * methods, and New to create the component.
 */
#include "marches/MarchesSubsystem.h"
#include "marches/TroopsSoundHelper.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace troops_sound_binding {

// T follows from the member pointer, so one template serves the flags, the counters and the
// status. The pointer is captured by value and outlives this call. A write goes straight to the
// field without an event: setting BattleFlag to false lets the next Play(5004) send one again.
template <class T>
void BindField(lua::ClassBinder<TroopsSoundHelper>& binder, const char* name,
               T TroopsSoundHelper::*field) {
  binder.Property(
      name, [field](const TroopsSoundHelper& helper) { return helper.*field; },
      [field](TroopsSoundHelper& helper, T value) { helper.*field = value; });
}

}  // namespace troops_sound_binding

void RegisterTroopsSoundHelper(lua::LuaState& state) {
  using H = TroopsSoundHelper;
  lua::ClassBinder<H> binder(state, "TroopsSoundHelper");
  troops_sound_binding::BindField(binder, "MoveFlag", &H::MoveFlag);
  troops_sound_binding::BindField(binder, "BattleFlag", &H::BattleFlag);
  troops_sound_binding::BindField(binder, "MoveSoundTimer", &H::MoveSoundTimer);
  troops_sound_binding::BindField(binder, "BattleSoundTimer", &H::BattleSoundTimer);
  // The status as its number (a MapArmyStatus value).
  troops_sound_binding::BindField(binder, "status", &H::status);
  binder.Static("New", lua::ComponentConstructor<H>())
      .Method("Play", &H::Play)
      .Method("Stop", &H::Stop)
      .Method("CheckStopOld", &H::CheckStopOld)
      .Method("CheckPlayNew", &H::CheckPlayNew)
      .Method("OnStatusChanged", &H::OnStatusChanged)
      .Method("SetActive", &H::SetActive)
      .Method("Destroy", &H::Destroy);
}

}  // namespace orvessa
