#include "core/CoreSubsystem.h"
#include "core/entry/GameMode.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The entry's play modes, as their own table.
void RegisterGameMode(lua::LuaState& state) {
  lua::ClassBinder<>(state, "GameMode")
      .StaticField("SimplePlay", [] { return GameMode::SimplePlay; })
      .StaticField("FullPlay", [] { return GameMode::FullPlay; })
      .StaticField("BattleDemo", [] { return GameMode::BattleDemo; })
      .StaticField("UIDemo", [] { return GameMode::UIDemo; })
      .StaticField("GuideDemo", [] { return GameMode::GuideDemo; })
      .StaticField("Official", [] { return GameMode::Official; });
}

}  // namespace orvessa
