/*
 * Ties a Lua script to a scene object: the script at LuaPath returns a table, and the engine's
 * wake, start, tick and destroy callbacks are passed on to the functions of that table. Create
 * attaches the component and wakes it once the path is known; Reload runs the script and refills
 * the table and the two cached tick functions. Objects given to Create are also remembered in a
 * shared pool, through which ClearAll and ReloadAll send their messages.
 */
#include "core/lua/LuaBehaviour.h"

#include <stdexcept>
#include <utility>

#include "core/helper/Debuger.h"
#include "core/lua/LuaModule.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& LuaBehaviour::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LuaBehaviour", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<LuaBehaviour>(); });
    // Registering the path as a field lets the engine fill it in on components it builds itself,
    // without a call to Create.
    info.AddField(engine::MakeField("LuaPath", &LuaBehaviour::LuaPath));
    return info;
  }();
  return type;
}

std::vector<engine::Ref<engine::SceneObject>>& LuaBehaviour::Pool() {
  static std::vector<engine::Ref<engine::SceneObject>> pool;
  return pool;
}

LuaBehaviour* LuaBehaviour::Create(engine::SceneObject* object, const std::string& moduleName) {
  if (!object) {
    engine::Debug::LogError("LuaBehaviour.Create: no object for script " + moduleName);
    return nullptr;
  }
  Pool().emplace_back(object);
  // One object can carry several scripts, but only one component per path: asking for the same
  // path again returns the existing component and does not run its script anew.
  for (LuaBehaviour* existing : object->GetComponents<LuaBehaviour>()) {
    if (existing->LuaPath == moduleName) return existing;
  }
  LuaBehaviour* behaviour = object->AddComponent<LuaBehaviour>();
  behaviour->LuaPath = moduleName;
  // The engine's wake of the new component ran before it had a path and did nothing. When it
  // has not run (an inactive object), it runs at the first activation and loads the script.
  if (behaviour->HasWoken()) behaviour->OnWake();
  return behaviour;
}

void LuaBehaviour::Reload() {
  // The old handles are dropped before the script runs, so if it throws, the ticks find nothing to
  // call instead of going on with the previous functions.
  table_ = {};
  update_ = {};
  lateUpdate_ = {};
  const lua::Value result = LuaModule::Instance()->CallScript(LuaPath);
  Debuger::Assert(result.GetKind() == lua::Value::Kind::Table,
                  "{0} Script Must Return Lua Table with functions!", LuaPath);
  table_ = result.AsTable();
  // The two tick functions are looked up once here to spare a lookup by name each frame. A script
  // that later puts another Update into its table is not noticed until the next Reload. A script
  // without one leaves the handle empty.
  update_ = table_.Get("Update").AsFunction();
  lateUpdate_ = table_.Get("LateUpdate").AsFunction();
}

const lua::LuaTable& LuaBehaviour::RequireTable() const {
  if (table_.IsEmpty()) throw std::runtime_error(LuaPath + ": cannot get table!");
  return table_;
}

lua::LuaFunction LuaBehaviour::GetFunction(const std::string& name) const {
  return RequireTable().Get(name).AsFunction();
}

LuaBehaviour::Results LuaBehaviour::CallLuaFunction(const std::string& name,
                                                    const std::vector<lua::Value>& args) {
  // Outside cache mode the script is run again before each call, so the call sees a new table, and
  // values the script kept in the old one are no longer reached through this component.
  if (!LuaModule::CacheMode) Reload();
  const lua::LuaFunction function = GetFunction(name);
  // A missing function gives an empty result, whereas a missing table already threw in
  // GetFunction.
  if (function.IsEmpty()) return std::nullopt;
  return function.Call(args);
}

LuaBehaviour::Results LuaBehaviour::CallSelfFunction(const std::string& name,
                                                     const std::vector<lua::Value>& args) {
  std::vector<lua::Value> withSelf;
  withSelf.reserve(args.size() + 1);
  // The table goes first, so arguments (1, 2) reach the script as (table, 1, 2), which suits a
  // function declared with a colon.
  withSelf.emplace_back(table_);
  withSelf.insert(withSelf.end(), args.begin(), args.end());
  if (!LuaModule::CacheMode) Reload();
  const lua::LuaFunction function = GetFunction(name);
  if (function.IsEmpty()) return std::nullopt;
  return function.Call(withSelf);
}

void LuaBehaviour::CallOwnFunction(const char* name, std::vector<lua::Value> args) const {
  // A table of a state replaced by a reset is left alone: its owner re-binds a new one.
  if (!table_.IsValid()) return;
  const lua::LuaFunction function = table_.Get(name).AsFunction();
  if (function.IsEmpty()) return;
  // The list was taken by value, so putting the table in front does not alter the caller's
  // arguments.
  args.insert(args.begin(), lua::Value(table_));
  function.Call(args);
}

void LuaBehaviour::OnWake() {
  // Without a path woke_ stays false, which also keeps OnStart quiet until Create has set the path
  // and called this again.
  if (LuaPath.empty()) return;
  Init();
  // Set only after Init has returned, so Start is not sent to a script whose Init threw.
  woke_ = true;
  CallOwnFunction("Awake", {lua::Value(static_cast<engine::Object*>(this))});
}

void LuaBehaviour::OnStart() {
  if (woke_) CallOwnFunction("Start", {});
}

void LuaBehaviour::OnTick() {
  if (update_.IsValid()) update_.Call1(table_);
}

void LuaBehaviour::OnLateTick() {
  if (lateUpdate_.IsValid()) lateUpdate_.Call1(table_);
}

void LuaBehaviour::OnDestroy() {
  // The script hears of the end first, since the call needs the table that the next line lets go.
  CallOwnFunction("OnDestroy", {lua::Value(static_cast<engine::Object*>(this))});
  table_ = {};
  update_ = {};
  lateUpdate_ = {};
}

void LuaBehaviour::Deliver(const char* message) {
  // A receiver may pool more objects; those wait for the next delivery.
  const std::vector<engine::Ref<engine::SceneObject>> pooled = Pool();
  for (const engine::Ref<engine::SceneObject>& object : pooled) {
    // Objects without an owner of a script half have no receiver, which is fine.
    if (object) object->SendMessage(message, {}, false);
  }
}

void LuaBehaviour::ClearAll() {
  Deliver("ClearLuaBehaviour");
}

void LuaBehaviour::ReloadAll() {
  Deliver("ReloadLuaBehaviour");
}

lua::LuaTable LuaBehaviour::FindTable(const engine::SceneObject* object) {
  // A null object and an object without this component both give an empty table, so callers test
  // the result, not the object.
  if (!object) return {};
  const LuaBehaviour* behaviour = object->GetComponent<LuaBehaviour>();
  return behaviour ? behaviour->table_ : lua::LuaTable();
}

}  // namespace orvessa
