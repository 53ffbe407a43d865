#include <functional>

#include "core/CoreSubsystem.h"
#include "core/lua/UIWaitCo.h"
#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The handle comes back as an integer; owner:StopRoutine(handle) stops the timer.
void RegisterUIWaitCo(lua::LuaState& state) {
  lua::ClassBinder<>(state, "UIWaitCo")
      .Static("TimeCallback",
              [](engine::Behaviour* owner, float seconds, const std::function<void()>& callback) {
                return HandleId(UIWaitCo::TimeCallback(owner, seconds, callback));
              });
}

}  // namespace orvessa
