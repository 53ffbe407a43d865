#include <string>
#include <vector>

#include "core/entry/AppEngine.h"
#include "core/helper/Helper.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsState.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/ErrorReporter.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaState.h"

namespace orvessa {

namespace {

// The scripts' global function `name`. Raises what a script calling it would see when the
// global is not a function.
lua::LuaFunction RequireScriptFunction(const char* name) {
  lua::LuaState* state = toolkit_detail::OpenScriptState();
  if (!state) {
    throw lua::LuaException(std::string("cannot call '") + name + "': there is no Lua state");
  }
  const lua::Value value = state->GetGlobal(name);
  if (value.GetKind() != lua::Value::Kind::Function) {
    throw lua::LuaException(std::string("attempt to call a ") + value.TypeName() +
                            " value (global '" + name + "')");
  }
  return value.AsFunction();
}

// The message as the scripts' debug print has always shown it: backslashes and single quotes
// could not pass through the code it used to be embedded in, and "%" would be read as a
// format directive by the print.
std::string ForScriptLog(const std::string& message) {
  std::string text;
  text.reserve(message.size());
  for (const char c : message) {
    switch (c) {
      case '\\':
        text += '_';
        break;
      case '\'':
        text += ' ';
        break;
      case '%':
        text += "\xEF\xBC\x85";  // U+FF05 FULLWIDTH PERCENT SIGN
        break;
      default:
        text += c;
    }
  }
  return text;
}

}  // namespace

// The message is passed as an argument, never built into Lua source, so whatever it holds
// ("]]", quotes, code) is printed as text.
void KEGUITools::LuaLog(const std::string& message) {
  RequireScriptFunction("printd").Invoke(ForScriptLog(message));
}

void KEGUITools::LuaWarning(const std::string& message) {
  RequireScriptFunction("warning").Invoke(message);
}

void KEGUITools::LuaLogError(const std::string& message) {
  lua::LuaState* state = toolkit_detail::OpenScriptState();
  if (!state) return;
  lua::Value errord;
  try {
    errord = state->GetGlobal("errord");
  } catch (const lua::LuaException& error) {
    lua::ReportError(error.Message(), error.Traceback());
    return;
  }
  if (errord.GetKind() == lua::Value::Kind::Function) errord.AsFunction().Call1(message);
}

std::string KEGUITools::GetHierarchy(const engine::SceneObject* object) {
  if (!object || !object->IsAlive()) return {};
  std::vector<const engine::Transform*> chain;
  for (const engine::Transform* node = object->GetTransform(); node; node = node->GetParent()) {
    chain.push_back(node);
  }
  std::string path;
  for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
    if (node != chain.rbegin()) path += '\\';
    path += (*node)->GetSceneObject()->GetName();
  }
  path += ' ';
  return path;
}

std::string KEGUITools::Tick() {
  return Helper::Tick();
}

void KEGUITools::ShowPanelInfo(const std::string& text) {
  if (AppEngine* engine = AppEngine::EngineInstance()) engine->ShowProfiler(text);
}

}  // namespace orvessa
