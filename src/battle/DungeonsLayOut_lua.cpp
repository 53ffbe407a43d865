#include <cstdint>
#include <vector>

#include "battle/BattleSubsystem.h"
#include "battle/DungeonsLayOut.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

void RegisterDungeonsLayOut(lua::LuaState& state) {
  lua::ClassBinder<DungeonsLayOut>(state, "DungeonsLayOut")
      .Static("New", lua::ComponentConstructor<DungeonsLayOut>())
      // SetVec(index, positions or nil): an array of vectors; an entry of another kind is an
      // argument error.
      .Method("SetVec",
              [](DungeonsLayOut& layout, int32_t index, const lua::LuaTable& positions) {
                if (positions.IsEmpty()) {
                  layout.SetVec(index, nullptr);
                  return;
                }
                const std::vector<engine::Vector3> points = Vector3sOf(positions, 2, "SetVec");
                layout.SetVec(index, &points);
              })
      // Copies: a script changing the returned table changes nothing until it sets Vec again.
      .Property(
          "Vec",
          [&state](const DungeonsLayOut& layout) { return Vector3sTable(state, layout.Vec); },
          [](DungeonsLayOut& layout, const lua::LuaTable& positions) {
            layout.Vec = Vector3sOf(positions, 1, "DungeonsLayOut.Vec");
          })
      .Property("Vec3Array", [&state](const DungeonsLayOut& layout) {
        lua::LuaTable layouts = lua::LuaTable::New(state);
        int64_t number = 1;
        for (const std::vector<engine::Vector3>& points : layout.Vec3Array) {
          layouts.Set(number++, lua::Value(Vector3sTable(state, points)));
        }
        return layouts;
      });
}

}  // namespace orvessa
