#include <string>

#include "core/helper/Helper.h"
#include "core/helper/ScriptCommands.h"
#include "core/helper/TextFormat.h"
#include "core/lua/CWaitCo.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace {

// A delayed call needs a function to call; without one there is nothing to wait for.
bool Refuse(const char* operation, const lua::LuaFunction& function) {
  if (!function.IsEmpty()) return false;
  engine::Debug::LogWarning(Format("Helper.{0}: no function to call; nothing is done", operation));
  return true;
}

}  // namespace

void Helper::DoCmd(const std::string& name, const lua::Value& parameters) {
  ScriptCommands::Get().Run(name, parameters);
}

void Helper::InvokeFrameDelay(int32_t frames, const lua::LuaFunction& function) {
  if (Refuse("InvokeFrameDelay", function)) return;
  // The handle reports a script error itself; nothing is raised into the routine host.
  CWaitCo::NextFrameCallback([function] { function.Call(); }, frames);
}

void Helper::InvokeTimeDelay(float seconds, const lua::LuaFunction& function) {
  if (Refuse("InvokeTimeDelay", function)) return;
  CWaitCo::TimeCallback(seconds, [function] { function.Call(); });
}

}  // namespace orvessa
