#include "core/CoreSubsystem.h"
#include "core/entry/KSGame.h"
#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The entry's two start-up phases are routines: called from a script, each starts on the
// entry component itself (as the engine host runs them) and gives its handle.
void RegisterKSGame(lua::LuaState& state) {
  lua::ClassBinder<KSGame>(state, "KSGame")
      .Static("Instance", &KSGame::Instance)
      // The Lua host stands in the scripts as the LuaModule class table; nil before the
      // entry has taken it.
      .Method("GetLuaModule",
              [&state](const KSGame& game) -> lua::Value {
                if (!game.GetLuaModule()) return lua::Value();
                return state.GetGlobal("LuaModule");
              })
      .Method("OnBeforeInit",
              [](KSGame& game) { return StartMemberRoutine(game, game.OnBeforeInit()); })
      .Method("OnGameStart",
              [](KSGame& game) { return StartMemberRoutine(game, game.OnGameStart()); });
}

}  // namespace orvessa
