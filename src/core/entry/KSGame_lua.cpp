#include "core/CoreSubsystem.h"
#include "core/entry/KSGame.h"
#include "core/lua/LuaModule_lua.h"
#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The entry's two start-up phases are routines: called from a script, each starts on the
// entry component itself (as the engine host runs them) and gives its handle.
void RegisterKSGame(lua::LuaState& state) {
  lua::ClassBinder<KSGame>(state, "KSGame")
      .StaticField("Instance", [] { return KSGame::Instance(); })
      // The Lua host the entry took on wake (the LuaModule.Instance object); nil before. The
      // entry's field reads it as a value, the reader calls for it.
      .Property("LuaModule", &KSGame::GetLuaModule)
      .Method("GetLuaModule", &KSGame::GetLuaModule)
      .Method("OnBeforeInit",
              [](KSGame& game) { return StartMemberRoutine(game, game.OnBeforeInit()); })
      .Method("OnGameStart",
              [](KSGame& game) { return StartMemberRoutine(game, game.OnGameStart()); });
}

}  // namespace orvessa
