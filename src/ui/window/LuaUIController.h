#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"
#include "ui/window/InvokeOpData.h"
#include "ui/window/UIController.h"

namespace orvessa {

class UIWindowAsset;

// The controller that binds one window instance to its window table. The window's script
// "UI/{folder}/{template}" (the folder is the window asset's ScriptFolder, else the template
// name; a "NoLua" window has none) returns a table; when that table has "New", New(controller)
// gives the window table instead, so each window of a template gets its own table, else they
// share the script's one. The outlets of the window's UILuaOutlet are put into the table, then
// "Controller", then its "OnInit" runs. Opens push the window on the window stack and call
// "OnOpen"(table, arguments...), closes pop it and call "OnClose"(table), and the window's end
// calls "OnDestroy"(table) once. The controller also runs the window script's timers: a
// per-frame list and a fixed-rate list, each served after merging what was scheduled or
// cancelled since the last pass; a callback that returns true stays.
class LuaUIController : public UIController {
  ENGINE_COMPONENT(LuaUIController)

 public:
  static constexpr int OpFlagInsert = 0;
  static constexpr int OpFlagRemove = 1;

  // 2 for a window whose flag words hold "Float" or "NoBKG", else 1 (also without an asset).
  static int GetWinDepth(const UIWindowAsset* asset);
  // The window's flag words hold "NoLua".
  static bool IsIgnoreLua(const UIWindowAsset* asset);
  // Has no effect.
  static void EnableInvokLoop(bool enable);

  // The window table; empty (nil) while the script has not been set up.
  const lua::LuaTable& GetLua() const { return _luaTable; }
  // Binds a table made elsewhere as the window table; an empty handle unbinds it.
  void SetLuaTable(lua::LuaTable table) { _luaTable = std::move(table); }
  // The arguments of the most recent open; none until the first one.
  ORVESSA_PROPERTY const std::optional<Args>& LastOnOpenArgs() const { return _lastOnOpenArgs; }
  // "UI/{folder}/{template}", or empty for a window without script.
  ORVESSA_PROPERTY std::string UILuaPath() const;

  // Drops the window table, marks the script as not set up and removes the script from the
  // Lua host's import cache, so that the next set-up imports it again.
  void ClearLuaTableCache();
  // Sets the script up when it is not (with caching off, every time); false when the script
  // gives no table or has no "OnInit" (which also fails the assertion). The flag has no
  // effect.
  bool CheckInitScript(bool showWarning);
  // Calls the window table's function `name`; none when there is no table or no function.
  std::optional<Args> CallLuaFunction(const std::string& name, const Args& args) const;
  // name(table) and name(table, value).
  std::optional<Args> CallLuaSelf(const std::string& name) const;
  std::optional<Args> CallLuaSelf1(const std::string& name, const lua::Value& value) const;
  // After a script update: sets the script up again and calls "OnOpen"(table, args...)
  // directly, without the window stack or the open callback; LastOnOpenArgs stays.
  void ReloadLua(const std::optional<Args>& args);
  // The Lua host's import caching (LuaModule::CacheMode).
  virtual bool IsCachedLuaTable() const;

  void OnInit() override;
  void OnOpen(const Args& args) override;
  void OnClose() override;
  void AfterDestroy() override;

  // --- window-script timers ---
  // A callback is a Lua function, the name of a function of the window table (looked up when
  // the timer is made), or an engine predicate; nil schedules and cancels nothing.

  // Per-frame list, due at the unscaled clock + seconds: once (stays while it returns true).
  void InvokeOnUpdate(const lua::Value& callback, float seconds);
  void InvokeOnUpdate(const lua::Value& callback, const lua::Value& args, float seconds);
  // Per-frame list, due at the unscaled clock + seconds, then every `seconds` while it returns
  // true.
  void InvokeOnLoop(const lua::Value& callback, const lua::Value& args, float seconds);
  // Cancels the per-frame timers of the callback at the next pass; nil cancels every one.
  void CancelInvokeOnUpdate(const lua::Value& callback);
  // Per-frame list, due at the game clock + seconds.
  void InvokeOnFixedUpdate(const lua::Value& callback, float seconds);
  void InvokeOnFixeUpdate(const lua::Value& callback, const lua::Value& args, float seconds);
  // Fixed-rate list, due at the game clock + seconds, then every `seconds`.
  void InvokeOnFixedLoop(const lua::Value& callback, const lua::Value& args, float seconds);
  // Cancels the fixed-rate timers of the callback; nil does nothing.
  void CancelInvokeOnFixedUpdate(const lua::Value& callback);
  // An engine predicate on the per-frame list, due at the unscaled clock + seconds.
  void InvokeOnUpdate(std::shared_ptr<ReturnBoolFunc> predicate, const lua::Value& args,
                      float seconds);

 protected:
  void OnTick() override;
  void OnFixedStep() override;
  void OnDestroy() override;
  void OnQuit() override;

 private:
  UIWindowAsset* WindowAsset() const;
  bool SetUpScript();
  void BindOutlets();
  // Calls "OnOpen"(table, args...); false, after an error line, when the table has none.
  bool CallOnOpen(const Args& args);
  void DropTable();

  // Timers.
  void Insert(bool fixedList, lua::Value callback, std::shared_ptr<ReturnBoolFunc> predicate,
              const lua::Value& args, double dueTime, float interval, int flag);
  void EnsureLists();
  static void Merge(InvokeOpList& active, InvokeOpList& pending);
  // Runs the due timers of one pass; false, at once, when a callback destroyed `owner`.
  static bool RunPass(InvokeOpList& active, double now, const engine::Ref<LuaUIController>& owner);
  // Merges the pending requests of one kind and runs a pass over its active list.
  void ServeTimers(bool fixedList);
  void ReturnLists();

  lua::LuaTable _luaTable;
  bool _inited = false;
  std::optional<Args> _lastOnOpenArgs;
  bool listsClaimed_ = false;
  // The per-frame list while a pass runs on it outside the controller.
  const InvokeOpList* updatePass_ = nullptr;
  InvokeOpList ListOfInvokeOnUpdate;
  InvokeOpList InsertOfInvokeOnUpdate;
  InvokeOpList ListOfInvokeOnFixedUpdate;
  InvokeOpList InsertOfInvokeOnFixedUpdate;
};

}  // namespace orvessa
