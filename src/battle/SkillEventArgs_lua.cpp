/*
 * Gives scripts SkillEventArgs.New, which yields a plain Lua table instead of a bound object. Both
 * forms build a temporary SkillEventArgs, so the C++ constructors and defaults decide the field
 * values, and ArgsTable then copies it into a new table.
 */
#include <cstdint>

#include "battle/BattleSubsystem.h"
#include "battle/SkillEventArgs.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// The argument crosses as the table {luaTable, uuid, skillID, skillType, skillObjectType,
// elemID, carrierElemType, carrierObj, position}; the enumerations as their numbers.
lua::LuaTable ArgsTable(lua::LuaState& state, const SkillEventArgs& args) {
  lua::LuaTable table = lua::LuaTable::New(state);
  // With the eight-argument form this key is left unset, so a script reading luaTable gets nil.
  if (!args.luaTable.IsEmpty()) table.Set("luaTable", lua::Value(args.luaTable));
  // From here on the fields are written for both forms: one made from a script table still carries
  // uuid 0 and skillID 0 beside it.
  table.Set("uuid", lua::Value(args.uuid));
  table.Set("skillID", lua::Value(args.skillID));
  table.Set("skillType", lua::Value(static_cast<int32_t>(args.skillType)));
  table.Set("skillObjectType", lua::Value(static_cast<int32_t>(args.skillObjectType)));
  table.Set("elemID", lua::Value(args.elemID));
  table.Set("carrierElemType", lua::Value(static_cast<int32_t>(args.carrierElemType)));
  table.Set("carrierObj", lua::Value(args.carrierObj));
  table.Set("position", script_tables::Vector3Value(state, args.position));
  return table;
}

}  // namespace

void RegisterSkillEventArgs(lua::LuaState& state) {
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  // The binder names no C++ type, as New returns a table and there is no instance to attach
  // methods to.
  lua::ClassBinder<>(state, "SkillEventArgs")
      .Static(
          "New",
          [owner](int64_t uuid, int64_t skillID, EnumSkillType skillType,
                  EnumSkillObjectType skillObjectType, int64_t elemID,
                  EnumSkillCarrierElemType carrierElemType, engine::SceneObject* carrierObj,
                  const engine::Vector3& position) {
            return ArgsTable(*owner, SkillEventArgs(uuid, skillID, skillType, skillObjectType,
                                                    elemID, carrierElemType, carrierObj, position));
          },
          [owner](const lua::LuaTable& luaTable) {
            return ArgsTable(*owner, SkillEventArgs(luaTable));
          });
}

}  // namespace orvessa
