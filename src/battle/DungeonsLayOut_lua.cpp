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
      .Method("SetVec", [](DungeonsLayOut& layout, int32_t index, const lua::LuaTable& positions) {
        if (positions.IsEmpty()) {
          layout.SetVec(index, nullptr);
          return;
        }
        const std::vector<engine::Vector3> points = Vector3sOf(positions, 2, "SetVec");
        layout.SetVec(index, &points);
      });
}

}  // namespace orvessa
