/*
 * Puts the NPC and caravan operations and fields of the building manager on its script class, and
 * teaches the Lua stack layer to read a table as an NPC registry. That reading is all or nothing:
 * one key or value of the wrong kind makes the whole table unfit. The property setters write
 * straight to the manager's fields and run none of its update methods.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include <lua.hpp>

#include "platform/lua/Lua.h"
#include "world/BuildManagerBindings.h"
#include "world/BuildNpc.h"
#include "world/NpcLine.h"
#include "world/NpcScriptClasses.h"

namespace orvessa::npc_bindings {

// A registry the scripts assign: a table of id → BuildNpc.
struct NpcDictArg {
  // Filled from the script table before the npcDict setter copies it, so the manager's own
  // registry is not touched while the table is being walked.
  std::map<int64_t, std::shared_ptr<BuildNpc>> dict;
};

}  // namespace orvessa::npc_bindings

namespace lua {

template <>
struct Stack<orvessa::npc_bindings::NpcDictArg>
    : detail::ReadThroughTry<orvessa::npc_bindings::NpcDictArg> {
  static constexpr const char* kExpected = "table of BuildNpc";
  // Looks at the outer type only. A table with unfit entries is accepted here and refused later by
  // TryRead.
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  // Every key a whole number, every value a BuildNpc; anything else does not fit.
  static bool TryRead(lua_State* L, int i, orvessa::npc_bindings::NpcDictArg& out) {
    if (lua_type(L, i) != LUA_TTABLE) return false;
    // A relative index such as -1 would point at something else once the key and value are pushed,
    // so it is made absolute first.
    const int table = lua_absindex(L, i);
    out.dict.clear();
    luaL_checkstack(L, 3, "npcDict");
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
      std::shared_ptr<orvessa::BuildNpc> npc;
      // The string key "5" and the number 5.5 are both refused. The last test turns away an empty
      // pointer, so the loops over npcDict can use its values without a null check.
      const bool fits = lua_isinteger(L, -2) &&
                        Stack<std::shared_ptr<orvessa::BuildNpc>>::TryRead(L, -1, npc) && npc;
      if (!fits) {
        // An early exit has to remove both key and value to leave the stack as it was found. A
        // normal turn pops the value alone, because lua_next needs the key to find the next entry.
        lua_pop(L, 2);
        return false;
      }
      out.dict[lua_tointeger(L, -2)] = std::move(npc);
      lua_pop(L, 1);
    }
    return true;
  }
};

}  // namespace lua

namespace orvessa {

// The NPC and caravan operations the scripts call are on the class table
// (BuildManager.AddBuildNPC(list, immediately), ...); the manager's own operations and fields
// are on BuildManager.Instance, called with ':' or read as values.
void BindBuildManagerNpcs(BuildManagerBinder& binder, lua::LuaState& /*state*/) {
  using Mgr = BuildManager;
  // The constants get a getter and no setter. Further down the chain, npcDict is returned by
  // value, so a change to the copy does not reach the manager until a table is assigned back.
  // Setting isFocusOnMyCity or isInSightForNpc changes the flag alone; the NPCs follow at the next
  // UpdateNpcInSight.
  binder.StaticField("EXIST_TIME", [] { return Mgr::EXIST_TIME; })
      .StaticField("NPC_GIRL", [] { return Mgr::NPC_GIRL; })
      .StaticField("NPC_CAMEL", [] { return Mgr::NPC_CAMEL; })
      .StaticField("MOVE_SPEED", [] { return Mgr::MOVE_SPEED; })
      .Static("AddBuildNPC", &Mgr::AddBuildNPC)
      .Static("AddNpcObject", &Mgr::AddNpcObject)
      .Static("DeleteNpcObject", &Mgr::DeleteNpcObject)
      .Static("ChangeBuildNpc", &Mgr::ChangeBuildNpc)
      .Static("SetNpcMoveAble", &Mgr::SetNpcMoveAble)
      .Static("InitCamelLines", &Mgr::InitCamelLines)
      .Method("IsExistedNpcObject", &Mgr::IsExistedNpcObject)
      .Method("InitNpc", &Mgr::InitNpc)
      .Method("SetCamelNpcStartPosition", &Mgr::SetCamelNpcStartPosition)
      .Method("GetNextPosition", &Mgr::GetNextPosition)
      .Method("Refresh", &Mgr::Refresh)
      .Method("UpdateNpcInSight", &Mgr::UpdateNpcInSight)
      .Method("OnDistanceChanged", &Mgr::OnDistanceChanged)
      .Method("UpdateNpcPos", &Mgr::UpdateNpcPos)
      .Method("ClearAllNpc", &Mgr::ClearAllNpc)
      .Method("CalculateRealTimeLocation", &Mgr::CalculateRealTimeLocation)
      .Property(
          "npcDict", [](const Mgr& m) { return m.npcDict; },
          [](Mgr& m, const npc_bindings::NpcDictArg& dict) { m.npcDict = dict.dict; })
      .Property(
          "isFocusOnMyCity", [](const Mgr& m) { return m.isFocusOnMyCity; },
          [](Mgr& m, bool value) { m.isFocusOnMyCity = value; })
      .Property(
          "isInSightForNpc", [](const Mgr& m) { return m.isInSightForNpc; },
          [](Mgr& m, bool value) { m.isInSightForNpc = value; })
      .Property(
          "enterLine", [](const Mgr& m) { return m.enterLine; },
          [](Mgr& m, const std::shared_ptr<NpcLine>& line) { m.enterLine = line; })
      .Property(
          "walkLine", [](const Mgr& m) { return m.walkLine; },
          [](Mgr& m, const std::shared_ptr<NpcLine>& line) { m.walkLine = line; })
      .Property(
          "leaveLine", [](const Mgr& m) { return m.leaveLine; },
          [](Mgr& m, const std::shared_ptr<NpcLine>& line) { m.leaveLine = line; })
      .Property(
          "leaveTime", [](const Mgr& m) { return m.leaveTime; },
          [](Mgr& m, int64_t time) { m.leaveTime = time; });
}

}  // namespace orvessa
