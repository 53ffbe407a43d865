#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/CWaitCo.h"
#include "core/lua/IWaitable.h"
#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/lua/FunctionHandle.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using Callback = std::function<void()>;

// A script's waitable: a table whose field ShouldWait is read as a flag at every scan.
class ScriptWaitable final : public IWaitable {
 public:
  explicit ScriptWaitable(lua::LuaTable table) : table_(std::move(table)) {}
  bool ShouldWait() const override { return table_.TryGet<bool>("ShouldWait", false); }

 private:
  lua::LuaTable table_;
};

std::shared_ptr<IWaitable> WaitableOf(const lua::Value& value) {
  if (value.GetKind() != lua::Value::Kind::Table) return nullptr;  // refused by Wait
  return std::make_shared<ScriptWaitable>(value.AsTable());
}

// One waitable (a table with a ShouldWait field) or an array of them.
engine::RoutineHandle WaitOn(const lua::LuaTable& waitables, const Callback& callback) {
  if (waitables.ContainsKey("ShouldWait")) return CWaitCo::Wait(WaitableOf(waitables), callback);
  std::vector<std::shared_ptr<IWaitable>> list;
  const int64_t length = waitables.IsEmpty() ? 0 : waitables.Length();
  for (int64_t i = 1; i <= length; ++i) list.push_back(WaitableOf(waitables.Get(i)));
  return CWaitCo::Wait(std::move(list), callback);
}

}  // namespace

// Timers return their routine's handle (an integer; host:StopRoutine(handle) stops it). The
// break callback of WaitCallback and the callback After makes reach the script as functions.
void RegisterCWaitCo(lua::LuaState& state) {
  using lua::LuaFunction;
  lua::ClassBinder<CWaitCo>(state, "CWaitCo")
      .StaticField("Instance", [] { return CWaitCo::Instance(); })
      .Static("TimeCallback",
              [](float seconds, const Callback& callback) {
                return HandleId(CWaitCo::TimeCallback(seconds, callback));
              })
      .Static("NextFrameCallback",
              [](const Callback& callback, int waitCount) {
                return HandleId(CWaitCo::NextFrameCallback(callback, waitCount));
              })
      .Static("WaitCallback",
              [&state](const LuaFunction& function) {
                WaitCallbackDelegate delegate;
                if (!function.IsEmpty()) {
                  delegate = [&state, function](const CWaitCoBreak& breakWait) {
                    function.Call({lua::MakeLuaFunction(state, "CWaitCoBreak", breakWait)});
                  };
                }
                return HandleId(CWaitCo::WaitCallback(delegate));
              })
      .Static("After",
              [&state](int count, const Callback& callback) {
                return lua::MakeLuaFunction(state, "After", CWaitCo::After(count, callback));
              })
      .Static("Wait", [](const lua::LuaTable& waitables, const Callback& callback) {
        return HandleId(WaitOn(waitables, callback));
      });
}

}  // namespace orvessa
