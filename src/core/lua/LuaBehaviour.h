#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A component that binds its scene object to a Lua script returning a table of functions and
// forwards the object's life to that table: "Awake" (table, component) at wake, "Start"
// (table) before the first tick, "Update" and "LateUpdate" (table) every tick and late tick,
// "OnDestroy" (table, component) at destruction. Every object that received a behaviour
// through Create is kept in one pool, so that an environment reset can tell the owners of
// script halves to drop their tables before the Lua state is replaced and to re-bind after.
// Main thread only.
class LuaBehaviour : public engine::Behaviour {
  ENGINE_COMPONENT(LuaBehaviour)

 public:
  using Results = std::optional<std::vector<lua::Value>>;

  // Module name of the behaviour script ("Behaviour/SceneLuaMgr"; also a dotted form).
  std::string LuaPath;

  // Puts `object` into the pool and returns its behaviour for `moduleName`: the one it already
  // carries with that path, or a new one. A new behaviour on an object whose components have
  // woken loads its script and calls "Awake" at once; on an inactive object that happens when
  // the object is first activated. Null object: a log line and null.
  static LuaBehaviour* Create(engine::SceneObject* object, const std::string& moduleName);

  // Runs the script afresh (never from the import cache) and keeps the table it returns with
  // its "Update" and "LateUpdate". A script that returns no table fails the assertion
  // "<LuaPath> Script Must Return Lua Table with functions!" and leaves no table.
  void Reload();
  virtual void Init() { Reload(); }

  // Calls the table's function `name` with `args`. With LuaModule::CacheMode off the script is
  // reloaded first. Without a table: std::runtime_error "<LuaPath>: cannot get table!". A
  // missing function, or a Lua error (reported through the binding layer), gives none.
  Results CallLuaFunction(const std::string& name, const std::vector<lua::Value>& args = {});
  // The same as a method call: the table comes first. The arguments are put together before a
  // development reload, so in that mode the table passed is the one from before the reload.
  Results CallSelfFunction(const std::string& name, const std::vector<lua::Value>& args = {});

  const lua::LuaTable& GetLuaTable() const { return table_; }
  // The table's function `name`, empty when there is none; without a table the error above.
  lua::LuaFunction GetFunction(const std::string& name) const;

  // Delivers "ClearLuaBehaviour" (ReloadAll: "ReloadLuaBehaviour") to every pooled object in
  // pool order, once per time it was pooled; destroyed objects are skipped.
  static void ClearAll();
  static void ReloadAll();

  // The table of the behaviour on `object`; empty when it has none (or no object).
  static lua::LuaTable FindTable(const engine::SceneObject* object);

 protected:
  // The wake handler: with a path, Init and then "Awake".
  void OnWake() override;
  void OnStart() override;
  void OnTick() override;
  void OnLateTick() override;
  void OnDestroy() override;

 private:
  const lua::LuaTable& RequireTable() const;
  // Calls the table's function `name`, when there is one, with the table and `args`.
  void CallOwnFunction(const char* name, std::vector<lua::Value> args) const;
  static void Deliver(const char* message);
  static std::vector<engine::Ref<engine::SceneObject>>& Pool();

  lua::LuaTable table_;
  // The wake loaded the script; "Start" follows only such a wake, not an owner's re-bind.
  bool woke_ = false;
  lua::LuaFunction update_;
  lua::LuaFunction lateUpdate_;
};

// The script-facing way to attach a behaviour.
class LuaBehaivourExtensions {
 public:
  LuaBehaivourExtensions() = delete;
  static LuaBehaviour* AddLuaComponent(engine::SceneObject* object, const std::string& moduleName) {
    return LuaBehaviour::Create(object, moduleName);
  }
};

}  // namespace orvessa
