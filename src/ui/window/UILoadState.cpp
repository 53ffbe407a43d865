/*
 * Keeps one window's load record and the callbacks that wait for it. While IsLoading is set,
 * DoCallback queues a callback with its arguments; otherwise it runs the callback directly. The
 * two queues are filled and emptied in step, so entries at the same position belong together.
 */
#include "ui/window/UILoadState.h"

#include <utility>

#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

UILoadState::UILoadState(std::string templateName, std::string instanceName,
                         const engine::TypeInfo* uiType)
    : TemplateName(std::move(templateName)),
      InstanceName(std::move(instanceName)),
      UIType(uiType ? uiType : &UIController::StaticType()) {}

void UILoadState::DoCallback(const Callback& callback, const std::optional<Args>& args) {
  Args given = args ? *args : Args{};
  if (IsLoading) {
    callbacksWhenFinish_.push_back(callback);
    callbacksArgsWhenFinish_.push_back(std::move(given));
    return;
  }
  if (callback) callback(UIWindow.Get(), given);
}

void UILoadState::OnUIWindowLoadedCallbacks(UILoadState& record, UIController* /*controller*/) {
  while (!record.callbacksWhenFinish_.empty()) {
    Callback callback = std::move(record.callbacksWhenFinish_.front());
    record.callbacksWhenFinish_.pop_front();
    Args args;
    if (!record.callbacksArgsWhenFinish_.empty()) {
      args = std::move(record.callbacksArgsWhenFinish_.front());
      record.callbacksArgsWhenFinish_.pop_front();
    }
    // IsLoading must be false before this loop starts: DoCallback would otherwise put the callback
    // back in the queue and the loop would never end.
    record.DoCallback(callback, args);
  }
}

void UILoadState::AnswerCallbacksWithNothing() {
  // The queues are moved out first, so a callback that queues new work on this record does not
  // disturb the loop, and that work is kept.
  std::deque<Callback> callbacks = std::move(callbacksWhenFinish_);
  std::deque<Args> args = std::move(callbacksArgsWhenFinish_);
  callbacksWhenFinish_.clear();
  callbacksArgsWhenFinish_.clear();
  for (size_t i = 0; i < callbacks.size(); ++i) {
    if (callbacks[i]) callbacks[i](nullptr, i < args.size() ? args[i] : Args{});
  }
}

}  // namespace orvessa
