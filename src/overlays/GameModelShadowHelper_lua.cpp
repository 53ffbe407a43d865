#include <optional>
#include <utility>

#include "overlays/GameModelShadowHelper.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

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
      .Property("hasMate", [](const Shadow& self) { return self.hasMate(); });
}

}  // namespace orvessa
