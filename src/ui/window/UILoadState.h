#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/lua/Value.h"
#include "ui/window/UIController.h"

namespace engine {
class TypeInfo;
}

namespace orvessa {

class AbstractResourceLoader;

// One window's load record in the window manager: which template, under which name, its
// controller once loaded, and what is to happen when the load completes.
class UILoadState {
 public:
  using Args = std::vector<lua::Value>;
  // Called with the window's controller, none when the window could not be loaded.
  using Callback = std::function<void(UIController* controller, const Args& args)>;

  // `uiType` none means the base controller kind.
  UILoadState(std::string templateName, std::string instanceName,
              const engine::TypeInfo* uiType = nullptr);

  std::string TemplateName;
  // Equal to TemplateName for a static window; the clone's own name for a clone.
  std::string InstanceName;
  engine::Ref<UIController> UIWindow;
  const engine::TypeInfo* UIType = nullptr;
  bool IsLoading = true;
  bool IsStaticUI = false;
  bool IsInited = false;
  // The last load ended without a usable window (no instance, or its initialisation failed).
  // The record then waits, not loading, for an open or CallUI to load it again.
  bool IsLoadFailed = false;
  bool OpenWhenFinish = false;
  // The arguments of the pending open; none until an open asks (the latest one wins).
  std::optional<Args> OpenArgs;
  // The loader that holds the instance when the bridge loaded it through a loader of its own.
  std::shared_ptr<AbstractResourceLoader> UIResourceLoader;

  // While loading the callback waits in the queues (no arguments count as none); otherwise it
  // runs at once with the controller.
  void DoCallback(const Callback& callback, const std::optional<Args>& args);
  // Runs the queued callbacks in arrival order with the record's controller.
  static void OnUIWindowLoadedCallbacks(UILoadState& record, UIController* controller);
  // Answers the queued callbacks with no controller (the load failed) and empties the queues.
  void AnswerCallbacksWithNothing();

  // The callbacks requested while the window loaded and their arguments, one each, in order.
  ORVESSA_PROPERTY const std::deque<Callback>& CallbacksWhenFinish() const {
    return callbacksWhenFinish_;
  }
  ORVESSA_PROPERTY const std::deque<Args>& CallbacksArgsWhenFinish() const {
    return callbacksArgsWhenFinish_;
  }

 private:
  std::deque<Callback> callbacksWhenFinish_;
  std::deque<Args> callbacksArgsWhenFinish_;
};

}  // namespace orvessa
