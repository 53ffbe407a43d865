/*
 * Exposes UILoadState and UILoadRequest to Lua as shared objects and converts callbacks and
 * argument lists between the two sides. WindowCallbackOf wraps a Lua function as a C++ callback,
 * and the CallbacksWhenFinish property goes the other way, wrapping queued C++ callbacks as Lua
 * functions. Both directions need the Lua state and keep a plain pointer to it, so the state must
 * outlive the callbacks and bindings made here.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/TypeRegistry.h"
#include "platform/lua/FunctionHandle.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/IUIBridge.h"
#include "ui/window/UILoadState.h"
#include "ui/window/UILoadState_lua.h"
#include "ui/window/WindowScriptArgs.h"

namespace orvessa {

// Lets DoCallback queue or run a Lua function like any C++ callback. The function is captured by
// value because the callback may run long after this call has returned, and a fresh argument table
// is built for each run.
UILoadState::Callback WindowCallbackOf(lua::LuaState& state, const lua::LuaFunction& function) {
  lua::LuaState* owner = &state;
  return [owner, function](UIController* controller, const UILoadState::Args& args) {
    lua::LuaTable array = lua::LuaTable::New(*owner);
    // Lua arrays start at 1, so args[0] goes to index 1 and args[1] to index 2.
    for (size_t i = 0; i < args.size(); ++i) array.Set(static_cast<int64_t>(i + 1), args[i]);
    function.Call({lua::Value(static_cast<engine::Object*>(controller)), lua::Value(array)});
  };
}

void RegisterUILoadState(lua::LuaState& state) {
  using R = UILoadState;
  lua::LuaState* owner = &state;
  lua::SharedClassBinder<R>(state, "UILoadState")
      .Static("New",
              [](const std::string& templateName, const std::string& instanceName) {
                // No kind is given, so UIType starts as the base UIController and a script sets it
                // afterwards if it needs another. IsLoading starts true, so callbacks are queued
                // until it is cleared.
                return std::make_shared<R>(templateName, instanceName);
              })
      .Property(
          "TemplateName", [](const R& r) { return r.TemplateName; },
          [](R& r, const std::string& name) { r.TemplateName = name; })
      .Property(
          "InstanceName", [](const R& r) { return r.InstanceName; },
          [](R& r, const std::string& name) { r.InstanceName = name; })
      .Property(
          "UIWindow", [](const R& r) { return r.UIWindow.Get(); },
          [](R& r, UIController* controller) {
            r.UIWindow = engine::Ref<UIController>(controller);
          })
      // The controller kind by its type name; only window controller kinds are taken.
      .Property(
          "UIType", [](const R& r) { return r.UIType ? r.UIType->Name() : std::string(); },
          [](R& r, const std::string& kind) {
            const engine::TypeInfo* type = engine::TypeRegistry::Find(kind);
            // The test comes before the assignment, so a rejected name throws and leaves the
            // record's kind unchanged.
            if (type == nullptr || !type->IsA(UIController::StaticType())) {
              throw std::invalid_argument("UILoadState.UIType: '" + kind +
                                          "' is no window controller kind");
            }
            r.UIType = type;
          })
      .Property(
          "IsLoading", [](const R& r) { return r.IsLoading; },
          [](R& r, bool v) { r.IsLoading = v; })
      .Property(
          "IsStaticUI", [](const R& r) { return r.IsStaticUI; },
          [](R& r, bool v) { r.IsStaticUI = v; })
      .Property(
          "IsInited", [](const R& r) { return r.IsInited; }, [](R& r, bool v) { r.IsInited = v; })
      .Property(
          "IsLoadFailed", [](const R& r) { return r.IsLoadFailed; },
          [](R& r, bool v) { r.IsLoadFailed = v; })
      .Property(
          "OpenWhenFinish", [](const R& r) { return r.OpenWhenFinish; },
          [](R& r, bool v) { r.OpenWhenFinish = v; })
      .Property(
          "OpenArgs", [](const R& r) { return r.OpenArgs; },
          [](R& r, const lua::LuaTable& args) { r.OpenArgs = WindowArgsOf(args); })
      // The waiting callbacks as functions of (controller, argument array), in arrival order,
      // and their argument arrays, one each; reading them calls and removes nothing.
      .Property("CallbacksWhenFinish",
                [owner](const R& r) {
                  // The table is built anew on each read, so a script that changes it does not
                  // touch the record's queue.
                  lua::LuaTable list = lua::LuaTable::New(*owner);
                  int64_t position = 0;
                  for (const R::Callback& callback : r.CallbacksWhenFinish()) {
                    list.Set(++position,
                             lua::MakeLuaFunction(
                                 *owner, "CallbacksWhenFinish",
                                 [callback](UIController* controller, const lua::LuaTable& args) {
                                   // The function owns a copy of the callback and can still be
                                   // called after the record has dropped its entry. Calling it
                                   // does not take that entry out of the queue, so the callback
                                   // runs again when the queue is worked off.
                                   callback(controller, WindowArgsOf(args).value_or(R::Args{}));
                                 }));
                  }
                  return list;
                })
      .Property("CallbacksArgsWhenFinish",
                [owner](const R& r) {
                  lua::LuaTable lists = lua::LuaTable::New(*owner);
                  int64_t position = 0;
                  for (const R::Args& args : r.CallbacksArgsWhenFinish()) {
                    // Each waiting callback gets one inner array at its own position: element 1 of
                    // the second array is the first argument of the second callback. A callback
                    // queued without arguments gets an empty array, which keeps the positions in
                    // step with CallbacksWhenFinish.
                    lua::LuaTable array = lua::LuaTable::New(*owner);
                    for (size_t i = 0; i < args.size(); ++i) {
                      array.Set(static_cast<int64_t>(i + 1), args[i]);
                    }
                    lists.Set(++position, lua::Value(array));
                  }
                  return lists;
                })
      .Property(
          "UIResourceLoader", [](const R& r) { return r.UIResourceLoader; },
          [](R& r, const std::shared_ptr<AbstractResourceLoader>& loader) {
            r.UIResourceLoader = loader;
          })
      .Method("DoCallback",
              [owner](R& r, const lua::LuaFunction& callback, const lua::LuaTable& args) {
                // When the record is not loading, the function has already run by the time this
                // returns. A missing argument list reaches it as an empty array.
                r.DoCallback(WindowCallbackOf(*owner, callback), WindowArgsOf(args));
              })
      .Static("OnUIWindowLoadedCallbacks",
              [](const std::shared_ptr<R>& record, UIController* controller) {
                // A null record is ignored, because the C++ side takes a reference. The controller
                // passed here has no effect on the callbacks: they get the one stored in UIWindow,
                // so a script must set that property and clear IsLoading before this call.
                if (record) R::OnUIWindowLoadedCallbacks(*record, controller);
              })
      .Method("AnswerCallbacksWithNothing", &R::AnswerCallbacksWithNothing);
  // A request is shared with scripts in the same way as a record. Its Asset is stored as an
  // engine::Ref, which the getter and setter unwrap and wrap, so scripts deal with the object
  // itself.
  lua::SharedClassBinder<UILoadRequest>(state, "UILoadRequest")
      .Static("New", [] { return std::make_shared<UILoadRequest>(); })
      .Property(
          "Asset", [](const UILoadRequest& request) { return request.Asset.Get(); },
          [](UILoadRequest& request, engine::Object* asset) {
            request.Asset = engine::Ref<engine::Object>(asset);
          });
}

}  // namespace orvessa
