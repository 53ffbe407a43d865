#include <cstdint>
#include <vector>

#include "battle/BattleSubsystem.h"
#include "battle/DungeonEditData.h"
#include "battle/DungeonEditHelper.h"
#include "battle/DungeonHangupHelper.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

void RegisterDungeonEditHelper(lua::LuaState& state) {
  using E = DungeonEditHelper;
  lua::ClassBinder<E>(state, "DungeonEditHelper")
      .Static("New", lua::ComponentConstructor<E>())
      .Method("RefreshList", &E::RefreshList)
      .Method("GetList", [&state](E& layout) { return TableOf(state, layout.GetList()); })
      .Method("GetPursuitObjWhenEditor", &E::GetPursuitObjWhenEditor)
      .Method("OnBattle", &E::OnBattle)
      .Method("OverBattle", &E::OverBattle)
      .Method("RefreshChapterID", &E::RefreshChapterID)
      .Method("InitCamera", &E::InitCamera)
      // The lists as copies: arrays of the present objects, and target uid -> attacker uids.
      .Property("dhhList", [&state](const E& layout) { return TableOf(state, layout.dhhList); })
      .Property("dedList", [&state](const E& layout) { return TableOf(state, layout.dedList); })
      .Property("playerBeAtkUids", [&state](const E& layout) {
        lua::LuaTable map = lua::LuaTable::New(state);
        for (const auto& [target, attackers] : layout.playerBeAtkUids) {
          map.Set(static_cast<int64_t>(target), lua::Value(IntegersTable(state, attackers)));
        }
        return map;
      });
}

}  // namespace orvessa
