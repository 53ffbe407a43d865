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
#include "ui/window/UIControllerEvent.h"
#include "ui/window/UILoadState_lua.h"
#include "ui/window/UIModule.h"
#include "ui/window/WindowScriptArgs.h"

template <>
struct lua::SharedClass<orvessa::UIModule> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::UIControllerEvent> : std::true_type {};

namespace orvessa {

namespace {

UIModule& Manager() {
  return *UIModule::Instance();
}

// A script callback is required where the manager asserts one.
UILoadState::Callback RequiredCallback(lua::LuaState& state, const lua::LuaFunction& function,
                                       const char* operation) {
  if (function.IsEmpty()) {
    throw std::invalid_argument(std::string(operation) + ": a callback function is required");
  }
  return WindowCallbackOf(state, function);
}

}  // namespace

void RegisterUIModule(lua::LuaState& state) {
  using M = UIModule;
  lua::LuaState* owner = &state;
  lua::SharedClassBinder<UIControllerEvent>(state, "UIControllerEvent")
      .Static("New", [] { return std::make_shared<UIControllerEvent>(); })
      .Method("Add", &UIControllerEvent::Add)
      .Method("Remove", &UIControllerEvent::Remove)
      .Method("Clear", &UIControllerEvent::Clear)
      .Method("Count", &UIControllerEvent::Count)
      .Method("Invoke", &UIControllerEvent::Invoke);

  lua::SharedClassBinder<M>(state, "UIModule")
      .Static("Instance", [] { return M::Instance(); })
      .StaticField(
          "OnInitEvent", [] { return M::OnInitEvent; },
          [](std::shared_ptr<UIControllerEvent> event) {
            M::OnInitEvent = event ? std::move(event) : std::make_shared<UIControllerEvent>();
          })
      .StaticField(
          "OnOpenEvent", [] { return M::OnOpenEvent; },
          [](std::shared_ptr<UIControllerEvent> event) {
            M::OnOpenEvent = event ? std::move(event) : std::make_shared<UIControllerEvent>();
          })
      .StaticField(
          "OnCloseEvent", [] { return M::OnCloseEvent; },
          [](std::shared_ptr<UIControllerEvent> event) {
            M::OnCloseEvent = event ? std::move(event) : std::make_shared<UIControllerEvent>();
          })
      .StaticField(
          "LoadingUICount", [] { return Manager().LoadingUICount(); },
          [](int count) { Manager().SetLoadingUICount(count); })
      .StaticField(
          "UiBridge", [] { return Manager().UiBridge(); },
          [](const lua::Value& bridge) {
            std::shared_ptr<IUIBridge> given = BridgeOf(bridge);
            if (!given) throw std::invalid_argument("UIModule.UiBridge: the value is no bridge");
            Manager().SetUiBridge(std::move(given));
          })
      // The records as an array (each names itself by InstanceName); assigning an array
      // replaces the table, keyed by those names.
      .StaticField(
          "UIWindows",
          [] {
            std::vector<std::shared_ptr<UILoadState>> records;
            for (const auto& [name, record] : Manager().UIWindows()) records.push_back(record);
            return records;
          },
          [](const lua::LuaTable& records) {
            M::Records table;
            for (int64_t i = 1, n = records.IsEmpty() ? 0 : records.Length(); i <= n; ++i) {
              std::shared_ptr<UILoadState> record = lua::ToShared<UILoadState>(records.Get(i));
              if (!record) {
                throw std::invalid_argument("UIModule.UIWindows: entry " + std::to_string(i) +
                                            " is no UILoadState");
              }
              table[record->InstanceName] = record;
            }
            Manager().SetUIWindows(std::move(table));
          })
      .StaticField("UIRoot", [] { return Manager().UIRoot(); })
      .Static("OpenWindow",
              [](const std::string& name, const lua::LuaTable& args) {
                return Manager().OpenWindow(name, WindowArgsOf(args));
              })
      .Static("LoadWindow",
              [](const std::string& name, bool open, const lua::LuaTable& args) {
                return Manager().LoadWindow(name, open, WindowArgsOf(args));
              })
      .Static("CloseWindow", [](const std::string& name) { Manager().CloseWindow(name); })
      .Static("ToggleWindow",
              [](const std::string& name, const lua::LuaTable& args) {
                Manager().ToggleWindow(name, WindowArgsOf(args));
              })
      .Static("OpenDynamicWindow",
              [](const std::string& templateName, const std::string& instanceName,
                 const lua::LuaTable& args) {
                return Manager().OpenDynamicWindow(templateName, instanceName, WindowArgsOf(args));
              })
      .Static("DestroyWindow", [](const std::string& name) { Manager().DestroyWindow(name); })
      .Static("DestroyAllWindows", [] { Manager().DestroyAllWindows(); })
      // The handle of the reload routine (an integer), nil when the window has no controller;
      // the callback receives (data, error), both nil on success.
      .Static(
          "ReloadWindow",
          [](const std::string& name, const lua::LuaFunction& callback) -> std::optional<int64_t> {
            const engine::RoutineHandle handle = Manager().ReloadWindow(
                name, [callback](const lua::Value& data, const lua::Value& error) {
                  if (!callback.IsEmpty()) callback.Call({data, error});
                });
            if (!handle) return std::nullopt;
            return HandleId(handle);
          })
      .Static("GetUIBase", [](const std::string& name) { return Manager().GetUIBase(name); })
      .Static("IsOpen", [](const std::string& name) { return Manager().IsOpen(name); })
      .Static("IsLoad", [](const std::string& name) { return Manager().IsLoad(name); })
      .Static("CallUI",
              [owner](const std::string& name, const lua::LuaFunction& callback,
                      const lua::LuaTable& args) {
                Manager().CallUI(name, RequiredCallback(*owner, callback, "UIModule.CallUI"),
                                 WindowArgsOf(args));
              })
      .Static("CallDynamicUI", [owner](const std::string& name, const lua::LuaFunction& callback,
                                       const lua::LuaTable& args) {
        Manager().CallDynamicUI(name, RequiredCallback(*owner, callback, "UIModule.CallDynamicUI"),
                                WindowArgsOf(args));
      });
}

}  // namespace orvessa
