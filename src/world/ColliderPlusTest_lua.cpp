/*
 * Exposes the overlap probe to Lua, turning a script function into the callback that the probe
 * calls once when its test ends.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/ColliderPlusTest.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

// The probe's answer reaches a Lua function as the touching scene object or nil.
void RegisterColliderPlusTest(lua::LuaState& state) {
  lua::ClassBinder<ColliderPlusTest>(state, "ColliderPlusTest")
      .Static("New", lua::ComponentConstructor<ColliderPlusTest>())
      .Property(
          "_collider", [](const ColliderPlusTest& probe) { return probe._collider.Get(); },
          [](ColliderPlusTest& probe, engine::Collider* collider) {
            probe._collider = engine::Ref<engine::Collider>(collider);
          })
      .Method("StartTest",
              [](ColliderPlusTest& probe, const lua::LuaFunction& endCall) {
                // An empty function must become a null callback: EndTest checks the callback
                // before calling it, and a lambda around an empty function would pass that check.
                if (endCall.IsEmpty()) {
                  probe.StartTest(nullptr);
                  return;
                }
                // The function is captured by value because the answer comes after StartTest has
                // returned, at a trigger contact or on a later fixed step.
                probe.StartTest([endCall](engine::SceneObject* touched) {
                  endCall.Call1(lua::Value(touched));
                });
              })
      .Method("EndTest", &ColliderPlusTest::EndTest);
}

}  // namespace orvessa
