/*
 * Puts the window manager and its controller event within reach of Lua scripts. Each wrapper turns
 * a Lua argument table into the manager's arguments and a Lua function into a native callback,
 * then forwards the call to the manager. The class tables UIModule and KUIModule read and write
 * the same static members, so an event assigned through one is seen through the other. The Lua
 * state must outlive these bindings, because the wrappers that take a required callback keep a
 * pointer to it.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"
#include "ui/UiSubsystem.h"
#include "ui/window/IUIBridge_lua.h"
#include "ui/window/KUIModule.h"
#include "ui/window/UIControllerEvent.h"
#include "ui/window/UILoadState_lua.h"
#include "ui/window/UIModule.h"
#include "ui/window/WindowScriptArgs.h"

// The trait has to be specialised before the binders below instantiate it for this type; a
// specialisation after the first use would be ill-formed.
template <>
struct lua::SharedClass<orvessa::UIModule> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::UIControllerEvent> : std::true_type {};

namespace orvessa {

namespace {

// A script callback is required where the manager asserts one.
UILoadState::Callback RequiredCallback(lua::LuaState& state, const lua::LuaFunction& function,
                                       const char* operation) {
  // Refusing here gives the script an error that names its own call, before the manager is
  // reached.
  if (function.IsEmpty()) {
    throw std::invalid_argument(std::string(operation) + ": a callback function is required");
  }
  return WindowCallbackOf(state, function);
}

// Assigning none to an event gives it a new empty one, so raising it never meets none.
std::shared_ptr<UIControllerEvent> EventOrEmpty(std::shared_ptr<UIControllerEvent> event) {
  // The pointer is moved on, so the manager shares the very event the caller holds, and listeners
  // added later through the caller's pointer still count.
  return event ? std::move(event) : std::make_shared<UIControllerEvent>();
}

// The class-table members of the manager: the one manager and the three shared events. The
// class that derives from it without adding anything has the same ones.
template <class Binder>
void BindManagerStatics(Binder& binder) {
  using M = UIModule;
  // The getters are lambdas that read the static at each access. A script therefore sees an event
  // that was replaced after registration, which a value captured here would miss.
  binder.StaticField("Instance", [] { return M::Instance(); })
      .StaticField(
          "OnInitEvent", [] { return M::OnInitEvent; },
          [](std::shared_ptr<UIControllerEvent> event) {
            // The assignment replaces the whole event: listeners held by the former one are not
            // carried over.
            M::OnInitEvent = EventOrEmpty(std::move(event));
          })
      .StaticField(
          "OnOpenEvent", [] { return M::OnOpenEvent; },
          [](std::shared_ptr<UIControllerEvent> event) {
            M::OnOpenEvent = EventOrEmpty(std::move(event));
          })
      .StaticField(
          "OnCloseEvent", [] { return M::OnCloseEvent; },
          [](std::shared_ptr<UIControllerEvent> event) {
            M::OnCloseEvent = EventOrEmpty(std::move(event));
          });
}

}  // namespace

void RegisterUIModule(lua::LuaState& state) {
  using M = UIModule;
  // The method lambdas copy this pointer and run long after this function has returned.
  lua::LuaState* owner = &state;
  lua::SharedClassBinder<UIControllerEvent>(state, "UIControllerEvent")
      .Static("New", [] { return std::make_shared<UIControllerEvent>(); })
      .Method("Add", &UIControllerEvent::Add)
      .Method("Remove", &UIControllerEvent::Remove)
      .Method("Clear", &UIControllerEvent::Clear)
      .Method("Count", &UIControllerEvent::Count)
      .Method("Invoke", &UIControllerEvent::Invoke);

  lua::SharedClassBinder<M> manager(state, "UIModule");
  BindManagerStatics(manager);
  manager
      .Property("LoadingUICount", &M::LoadingUICount,
                [](M& m, int count) { m.SetLoadingUICount(count); })
      .Property("UiBridge", &M::UiBridge,
                [](M& m, const lua::Value& bridge) {
                  // Conversion and check come before the manager is touched, so a value that is no
                  // bridge throws and leaves the current bridge in place.
                  std::shared_ptr<IUIBridge> given = BridgeOf(bridge);
                  if (!given)
                    throw std::invalid_argument("UIModule.UiBridge: the value is no bridge");
                  m.SetUiBridge(std::move(given));
                })
      // A table keyed by window name; assigning a table replaces the records with its entries,
      // each under its key.
      .Property("UIWindows", &M::UIWindows,
                [](M& m, const lua::LuaTable& records) {
                  // The table is built aside and handed over once every entry has passed; a bad
                  // entry throws with the manager's present records unchanged. An empty argument
                  // leaves it empty, which clears the records.
                  M::Records table;
                  if (!records.IsEmpty()) {
                    records.ForEach([&table](const lua::Value& key, const lua::Value& value) {
                      std::shared_ptr<UILoadState> record = lua::ToShared<UILoadState>(value);
                      // {Shop = record} passes, while {record} is refused because its key is the
                      // number 1. A value that converts to no record is refused as well.
                      if (key.GetKind() != lua::Value::Kind::String || !record) {
                        throw std::invalid_argument(
                            "UIModule.UIWindows: every entry must be a UILoadState under its "
                            "window name");
                      }
                      table[key.AsString()] = std::move(record);
                    });
                  }
                  m.SetUIWindows(std::move(table));
                })
      .Property("UIRoot", [](M& m) { return m.UIRoot(); })
      .Method("OpenWindow",
              [](M& m, const std::string& name, const lua::LuaTable& args) {
                // What comes back is the load record, which may still be loading, so a script has
                // to look at the record's state before it counts on a window.
                return m.OpenWindow(name, WindowArgsOf(args));
              })
      .Method("LoadWindow",
              [](M& m, const std::string& name, bool open, const lua::LuaTable& args) {
                return m.LoadWindow(name, open, WindowArgsOf(args));
              })
      .Method("CloseWindow", &M::CloseWindow)
      .Method("ToggleWindow",
              [](M& m, const std::string& name, const lua::LuaTable& args) {
                m.ToggleWindow(name, WindowArgsOf(args));
              })
      .Method("OpenDynamicWindow",
              [](M& m, const std::string& templateName, const std::string& instanceName,
                 const lua::LuaTable& args) {
                return m.OpenDynamicWindow(templateName, instanceName, WindowArgsOf(args));
              })
      .Method("DestroyWindow", &M::DestroyWindow)
      .Method("DestroyAllWindows", &M::DestroyAllWindows)
      // The handle of the reload routine (an integer), nil when the window has no controller;
      // the callback receives (data, error), both nil on success.
      .Method("ReloadWindow",
              [](M& m, const std::string& name,
                 const lua::LuaFunction& callback) -> std::optional<int64_t> {
                const engine::RoutineHandle handle = m.ReloadWindow(
                    name, [callback](const lua::Value& data, const lua::Value& error) {
                      // Unlike in CallUI the callback is optional here; without one the outcome of
                      // the reload is dropped.
                      if (!callback.IsEmpty()) callback.Call({data, error});
                    });
                // Nil lets a script test the result with a plain "if"; a number would not do,
                // since Lua counts even 0 as true.
                if (!handle) return std::nullopt;
                return HandleId(handle);
              })
      .Method("GetUIBase", &M::GetUIBase)
      .Method("IsOpen", &M::IsOpen)
      .Method("IsLoad", &M::IsLoad)
      .Method("CallUI",
              [owner](M& m, const std::string& name, const lua::LuaFunction& callback,
                      const lua::LuaTable& args) {
                // The check runs while the arguments are evaluated, so a missing callback raises
                // its error before the manager starts anything for the window.
                m.CallUI(name, RequiredCallback(*owner, callback, "UIModule.CallUI"),
                         WindowArgsOf(args));
              })
      .Method("CallDynamicUI",
              [owner](M& m, const std::string& name, const lua::LuaFunction& callback,
                      const lua::LuaTable& args) {
                m.CallDynamicUI(name, RequiredCallback(*owner, callback, "UIModule.CallDynamicUI"),
                                WindowArgsOf(args));
              });

  // Adds nothing to the manager: its class table reaches the same manager and events.
  lua::ClassBinder<> derived(state, "KUIModule");
  // This binder carries no type, so KUIModule gets the static members only; the instance methods
  // come with the manager object its "Instance" returns.
  BindManagerStatics(derived);
}

}  // namespace orvessa
