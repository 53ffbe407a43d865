#include "ui/window/IUIBridge_lua.h"

#include <memory>
#include <utility>

#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"
#include "platform/ui/EventSystem.h"
#include "ui/UiSubsystem.h"
#include "ui/window/UIController.h"
#include "ui/window/UILoadState_lua.h"

namespace orvessa {

std::shared_ptr<IUIBridge> BridgeOf(const lua::Value& value) {
  if (auto bridge = lua::ToShared<IUIBridge>(value)) return bridge;
  if (auto bridge = lua::ToShared<WindowLuaBridge>(value)) return bridge;
  if (auto bridge = lua::ToShared<DefaultWindowBridge>(value)) return bridge;
  return nullptr;
}

namespace {

// The four operations, on the class table of bridge class T. LoadUIAsset starts the load as a
// routine on the shared routine host and gives its handle.
template <class T>
void BindBridgeOperations(lua::SharedClassBinder<T>& binder) {
  binder.Method("InitBridge", [](T& bridge) { bridge.InitBridge(); })
      .Method("CreateUIController",
              [](T& bridge, engine::SceneObject* window, const std::string& templateName) {
                return bridge.CreateUIController(window, templateName);
              })
      .Method("UIObjectFilter",
              [](T& bridge, UIController* controller, engine::SceneObject* window) {
                bridge.UIObjectFilter(controller, window);
              })
      .Method("LoadUIAsset", [](T& bridge, const std::shared_ptr<UILoadState>& record,
                                const std::shared_ptr<UILoadRequest>& request) {
        if (!record || !request) {
          throw std::invalid_argument("LoadUIAsset: a load record and a request are required");
        }
        return StartScriptRoutine(nullptr, bridge.LoadUIAsset(record, request));
      });
}

template <class T>
void BindConcreteBridge(lua::LuaState& state, const char* name) {
  lua::SharedClassBinder<T> binder(state, name);
  binder.Static("New", [] { return std::make_shared<T>(); })
      .Property(
          "EventSystem", [](const T& bridge) { return bridge.EventSystem.Get(); },
          [](T& bridge, engine::ui::EventSystem* eventSystem) {
            bridge.EventSystem = engine::Ref<engine::ui::EventSystem>(eventSystem);
          });
  BindBridgeOperations(binder);
}

}  // namespace

void RegisterWindowBridges(lua::LuaState& state) {
  lua::SharedClassBinder<IUIBridge> bridge(state, "IUIBridge");
  BindBridgeOperations(bridge);
  BindConcreteBridge<WindowLuaBridge>(state, "WindowLuaBridge");
  lua::SharedClassBinder<WindowLuaBridge>(state, "WindowLuaBridge").StaticField("MaxRetries", [] {
    return WindowLuaBridge::MaxRetries;
  });
  BindConcreteBridge<DefaultWindowBridge>(state, "DefaultWindowBridge");
}

}  // namespace orvessa
