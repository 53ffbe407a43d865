#include <cstdint>

#include "marches/MapBiology.h"
#include "marches/MarchesSubsystem.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterMapBiology(lua::LuaState& state) {
  lua::ClassBinder<>(state, "MapBiology")
      .StaticField(
          "BattleLog", [] { return MapBiology::BattleLog; },
          [](int32_t level) { MapBiology::BattleLog = level; });
}

}  // namespace orvessa
