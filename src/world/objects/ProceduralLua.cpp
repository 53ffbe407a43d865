/*
 * Chooses an object's template by zoom level and calls functions of its Lua script table by name,
 * passing the table itself as the first argument. Calls with further arguments build them in
 * vectors kept on the object, moved out while the script runs and put back afterwards, so a nested
 * call cannot overwrite them. Without a table or a matching function, no script runs.
 */
#include "world/objects/ProceduralLua.h"

#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

namespace {

// The template choice beyond the icon's last zoom level: nothing is shown.
const std::string kNoTemplateShown;

}  // namespace

void ProceduralLua::Destroy() {
  ProceduralBase::Destroy();
  UnAttachAll();
}

void ProceduralLua::Release() {
  ProceduralBase::Release();
  _flag = ElementFlag::None;
  _scriptLua = lua::LuaTable();
  _scriptParam.clear();
  _dynParams.clear();
}

void ProceduralLua::CheckUpdatePrefabByLod(int32_t curLod) {
  // With _iconHoldLod at 2, level 1 gives the model, level 2 the icon and level 3 the empty
  // template. The model test comes first, so a hold level below 2 never hides the model; it only
  // leaves the icon unused.
  const std::string& candidate = curLod <= 1             ? _modelPrefab
                                 : _iconHoldLod < curLod ? kNoTemplateShown
                                                         : _iconPrefab;
  if (candidate == _prefab) return;
  _prefab = candidate;
  _needUpdate = true;
}

void ProceduralLua::UpdateDrawColor() {}

engine::SceneObject* ProceduralLua::GetMainObject() const {
  return nullptr;
}

std::optional<std::vector<lua::Value>> ProceduralLua::CallScriptFunc(
    const std::string& function, const std::vector<lua::Value>& args) {
  return CallScriptFuncWith(function, args.data(), args.size());
}

std::optional<std::vector<lua::Value>> ProceduralLua::CallScriptFunc(
    const std::string& function, std::initializer_list<lua::Value> args) {
  return CallScriptFuncWith(function, args.begin(), args.size());
}

std::optional<std::vector<lua::Value>> ProceduralLua::CallScriptFuncWith(
    const std::string& function, const lua::Value* first, size_t count) {
  if (!_scriptLua.IsValid()) return std::nullopt;
  const lua::Value found = _scriptLua.Get(function);
  if (found.GetKind() != lua::Value::Kind::Function) return std::nullopt;
  // The argument list is reused from call to call; a call made from inside the script finds
  // it taken and builds its own.
  std::vector<lua::Value> params = std::move(_scriptParam);
  // A moved-from vector has no guaranteed content, so it is emptied before being filled.
  params.clear();
  params.reserve(count + 1);
  params.emplace_back(_scriptLua);
  params.insert(params.end(), first, first + count);
  // `params` is local, so a script that reaches Release, which clears _scriptParam, leaves this
  // call's arguments intact.
  std::optional<std::vector<lua::Value>> results = found.AsFunction().Call(params);
  // Drops the argument values but keeps the capacity for the next call. After nested calls, the
  // outermost list is the one that stays.
  params.clear();
  _scriptParam = std::move(params);
  return results;
}

void ProceduralLua::CallScript(const char* function, const lua::Value& first,
                               const lua::Value& second) {
  // A call made from inside the script finds the list taken and builds its own.
  std::vector<lua::Value> args = std::move(_scriptArgs);
  args.clear();
  args.push_back(first);
  args.push_back(second);
  // CallScriptFunc copies these values into _scriptParam's storage, behind the table, so the two
  // lists must stay separate vectors: two values here reach the script as three arguments.
  CallScriptFunc(function, args);
  args.clear();
  _scriptArgs = std::move(args);
}

void ProceduralLua::CallScriptFuncSimple(const std::string& funcName) {
  if (!_scriptLua.IsValid()) {
    engine::Debug::LogError(
        Format("ProceduralLua.CallScriptFuncSimple {0}: the object {1} has no script table",
               funcName, _id));
    return;
  }
  const lua::Value found = _scriptLua.Get(funcName);
  // Unlike a missing table, a missing function is not reported, so a script may leave out a hook
  // such as "OnTap".
  if (found.GetKind() != lua::Value::Kind::Function) return;
  found.AsFunction().Call1(lua::Value(_scriptLua));
}

void ProceduralLua::OnTap() {
  CallScriptFuncSimple("OnTap");
}

lua::LuaTable ProceduralLua::GetConfig(const std::string& dataName,
                                       const std::string& configName) const {
  if (!_scriptLua.IsValid()) return {};
  const lua::Value data = _scriptLua.Get(dataName);
  if (data.GetKind() != lua::Value::Kind::Table) return {};
  const lua::Value config = data.AsTable().Get(configName);
  if (config.GetKind() != lua::Value::Kind::Table) return {};
  return config.AsTable();
}

void ProceduralLua::AddFlag(ElementFlag f) {
  _flag = _flag | f;
}

void ProceduralLua::RemoveFlag(ElementFlag f) {
  _flag = _flag & ~f;
}

}  // namespace orvessa
