#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "overlays/GameModelShadowHelper.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// A list of engine objects as a Lua array; a destroyed entry reads nil.
template <class T>
lua::LuaTable ArrayOf(lua::LuaState& state, const std::vector<engine::Ref<T>>& items) {
  lua::LuaTable table = lua::LuaTable::New(state);
  int64_t index = 1;
  for (const engine::Ref<T>& item : items) table.Set(index++, lua::Value(item));
  return table;
}

}  // namespace

void RegisterGameModelShadowHelper(lua::LuaState& state) {
  using Shadow = GameModelShadowHelper;
  lua::ClassBinder<Shadow>(state, "GameModelShadowHelper")
      .Static("New", lua::ComponentConstructor<Shadow>())
      // The end callback may be nil.
      .Method("SetDeadEffect",
              [](Shadow& self, bool bActive, const std::optional<lua::LuaFunction>& endCallback,
                 float dTime) {
                Shadow::EndCallback finished;
                if (endCallback && !endCallback->IsEmpty()) {
                  finished = [call = *endCallback] { call.Call(); };
                }
                self.SetDeadEffect(bActive, std::move(finished), dTime);
              })
      .Method("ResetDeadEffect", &Shadow::ResetDeadEffect)
      .Property("hasMate", [](const Shadow& self) { return self.hasMate; })
      .Property("deadEffect", [](const Shadow& self) { return self.deadEffect; })
      .Property(
          "dTime", [](const Shadow& self) { return self.dTime; },
          [](Shadow& self, float seconds) { self.dTime = seconds; })
      .Property("dTimer", [](const Shadow& self) { return self.dTimer; })
      .Property("dcv", [](const Shadow& self) { return self.dcv; })
      .Property("mLight", [](const Shadow& self) { return self.mLight.Get(); })
      .Property("skinnedMeshRenderers",
                [&state](const Shadow& self) { return ArrayOf(state, self.skinnedMeshRenderers); })
      .Property("mMatList", [&state](const Shadow& self) { return ArrayOf(state, self.mMatList); })
      .Property("bEndCallback",
                [](const Shadow& self) { return static_cast<bool>(self.bEndCallback); });
}

}  // namespace orvessa
