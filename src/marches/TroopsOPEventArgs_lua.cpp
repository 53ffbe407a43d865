/*
 * Gives scripts the constructors of the two march operation records, with plain tables in place of
 * the C++ objects. Each New form builds a temporary record through a C++ constructor, so unset
 * fields get the same defaults on both sides, and OperationTable copies the fields into a fresh
 * table. A later change to that table reaches no C++ record.
 */
#include <cstdint>

#include "core/lua/bindings/MathTables.h"
#include "marches/MarchesSubsystem.h"
#include "marches/TroopsOPEventArgs.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// A march operation crosses as the table {sp, ep, troopsID, elemID, elemType, endCallback}.
lua::LuaTable OperationTable(lua::LuaState& state, const TroopsOPEventArgs& args,
                             const lua::LuaFunction* endCallback) {
  lua::LuaTable table = lua::LuaTable::New(state);
  table.Set("sp", script_tables::Vector3Value(state, args.sp));
  table.Set("ep", script_tables::Vector3Value(state, args.ep));
  table.Set("troopsID", lua::Value(args.troopsID));
  table.Set("elemID", lua::Value(args.elemID));
  table.Set("elemType", lua::Value(static_cast<int32_t>(args.elemType)));
  // The script's function goes into the table as it is and not through the record's std::function;
  // without one the key stays unset, so a script reads nil.
  if (endCallback && !endCallback->IsEmpty()) table.Set("endCallback", lua::Value(*endCallback));
  return table;
}

}  // namespace

void RegisterTroopsOPEventArgs(lua::LuaState& state) {
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<>(state, "TroopsOPEventArgs")
      .Static(
          "New", [owner]() { return OperationTable(*owner, TroopsOPEventArgs(), nullptr); },
          [owner](int64_t troopsID) {
            return OperationTable(*owner, TroopsOPEventArgs(troopsID), nullptr);
          },
          [owner](int64_t elemID, int32_t elemType, const engine::Vector3& sp,
                  const engine::Vector3& ep) {
            // This form has four arguments, like the one with a callback; they differ in the
            // second, a number here and a vector there.
            return OperationTable(*owner, TroopsOPEventArgs(elemID, elemType, sp, ep), nullptr);
          },
          [owner](int64_t troopsID, const engine::Vector3& sp, const engine::Vector3& ep) {
            return OperationTable(*owner, TroopsOPEventArgs(troopsID, sp, ep), nullptr);
          },
          [owner](int64_t troopsID, const engine::Vector3& sp, const engine::Vector3& ep,
                  const lua::LuaFunction& endCallback) {
            return OperationTable(*owner, TroopsOPEventArgs(troopsID, sp, ep), &endCallback);
          });
  // A multi-march operation crosses as {sp, ep, troopsID, msopList}; the list given is kept.
  lua::ClassBinder<>(state, "TroopsMSOPEventArgs")
      .Static(
          "New",
          [owner]() {
            // The base table also brings elemID 0 and elemType 0, and the empty list lets a script
            // append steps without a nil check.
            lua::LuaTable table = OperationTable(*owner, TroopsOPEventArgs(), nullptr);
            table.Set("msopList", lua::Value(lua::LuaTable::New(*owner)));
            return table;
          },
          [owner](const lua::LuaTable& msopList) {
            lua::LuaTable table = OperationTable(*owner, TroopsOPEventArgs(), nullptr);
            table.Set("msopList", lua::Value(msopList));
            return table;
          });
}

}  // namespace orvessa
