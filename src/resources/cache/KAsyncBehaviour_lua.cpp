/*
 * Exposes KAsyncBehaviour to the scripts. Lua arrays become vectors of references and Lua
 * functions become C++ callbacks before a call reaches the class. Routines are started in the
 * bindings, so a script receives a handle id and not a routine object.
 */
#include <vector>

#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/KAsyncBehaviour.h"

namespace orvessa {
namespace {

// The components listed in a script array; nil holes (destroyed components) and other values
// are left out.
std::vector<engine::Ref<KAsyncBehaviour>> BehavioursOf(const lua::LuaTable& list) {
  std::vector<engine::Ref<KAsyncBehaviour>> behaviours;
  if (list.IsEmpty()) return behaviours;
  list.ForEach([&behaviours](const lua::Value&, const lua::Value& value) {
    // The cast passes null through and also yields null for an object of another type, so this one
    // test drops both. A list with two KAsyncBehaviours and one other object gives a vector of
    // two.
    if (auto* behaviour = dynamic_cast<KAsyncBehaviour*>(value.AsObject().Get())) {
      behaviours.emplace_back(behaviour);
    }
  });
  return behaviours;
}

}  // namespace

// Routines come back to the scripts as handle ids (0 when nothing started).
void RegisterKAsyncBehaviour(lua::LuaState& state) {
  lua::ClassBinder<KAsyncBehaviour>(state, "KAsyncBehaviour")
      .Static("New", lua::ComponentConstructor<KAsyncBehaviour>())
      .Property(
          "CanAsyncCall", [](const KAsyncBehaviour& self) { return self.CanAsyncCall(); },
          [](KAsyncBehaviour& self, bool value) { self.SetCanAsyncCall(value); })
      .Method("AsyncCall",
              [](KAsyncBehaviour& self, const lua::LuaFunction& callback) {
                self.AsyncCall(lua::ToAction(callback));
              })
      .Method("DoCheckAsyncCall", &KAsyncBehaviour::DoCheckAsyncCall)
      .Method("DebuggerForCheckAsyncCall",
              [](KAsyncBehaviour& self) {
                return StartMemberRoutine(self, self.DebuggerForCheckAsyncCall());
              })
      .Static("AsyncCalls",
              [](const lua::LuaTable& behaviours, const lua::LuaFunction& callback) {
                return HandleId(
                    KAsyncBehaviour::AsyncCalls(BehavioursOf(behaviours), lua::ToAction(callback)));
              })
      .Static("CoAsyncCalls", [](const lua::LuaTable& behaviours,
                                 const lua::LuaFunction& callback) {
        // No component owns this static routine, hence the null first argument. CoAsyncCalls takes
        // its vector and callback by value, so the routine does not depend on these temporaries,
        // which die at the end of the statement.
        return StartScriptRoutine(nullptr, KAsyncBehaviour::CoAsyncCalls(BehavioursOf(behaviours),
                                                                         lua::ToAction(callback)));
      });
}

}  // namespace orvessa
