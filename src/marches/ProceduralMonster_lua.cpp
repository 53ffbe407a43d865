#include <cstdint>

#include "marches/MarchesSubsystem.h"
#include "marches/ProceduralMonster.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterProceduralMonster(lua::LuaState& state) {
  lua::ClassBinder<>(state, "ProceduralMonster")
      .StaticField(
          "currentLodGrade", [] { return ProceduralMonster::currentLodGrade; },
          [](int32_t grade) { ProceduralMonster::currentLodGrade = grade; });
}

}  // namespace orvessa
