/*
 * Binds the controller to Lua as a class that scripts can create, call and read. Methods go
 * through the C++ rules, while the writable properties set the fields directly.
 */
#include "marches/Map3DBossControl.h"
#include "marches/MarchesSubsystem.h"
#include "marches/WorldMonsters_lua.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The boss's attack controller; the boss it serves reads as a value (set through Init).
void RegisterMap3DBossControl(lua::LuaState& state) {
  using C = Map3DBossControl;
  // Writing status here skips OnSwichStatus, so the timer keeps its count, and writing atkFlag
  // skips the fight test in SetAtkFlag. The late tick still tests the status itself, so a flag set
  // to true during a stay brings no attack until a fight begins. The boss has a getter only, which
  // locks the weak pointer on each read.
  lua::ClassBinder<C>(state, "Map3DBossControl")
      .Static("New", lua::ComponentConstructor<C>())
      .Method("Init",
              [](C& self, const std::shared_ptr<ProceduralMonsterBoss>& boss) { self.Init(boss); })
      .Method("OnSwichStatus", [](C& self, MapArmyStatus value) { self.OnSwichStatus(value); })
      .Method("SetAtkFlag", &C::SetAtkFlag)
      .Method("Destroy", &C::Destroy)
      .Property("proceduralMonsterBoss", [](const C& self) { return self.proceduralMonsterBoss(); })
      .Property(
          "status", [](const C& self) { return self.status; },
          [](C& self, MapArmyStatus value) { self.status = value; })
      .Property(
          "randomTime", [](const C& self) { return self.randomTime; },
          [](C& self, float value) { self.randomTime = value; })
      .Property(
          "atkIntervalTime", [](const C& self) { return self.atkIntervalTime; },
          [](C& self, float value) { self.atkIntervalTime = value; })
      .Property(
          "atkFlag", [](const C& self) { return self.atkFlag; },
          [](C& self, bool value) { self.atkFlag = value; })
      .Property(
          "timer", [](const C& self) { return self.timer; },
          [](C& self, float value) { self.timer = value; });
}

}  // namespace orvessa
