#pragma once

#include <functional>

#include "platform/ui/PointerEvents.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

// Sends an event to every handler of it above `object`: on each ancestor from the parent up to
// the root, nearest first, every active and enabled component whose HandledPointerEvents has
// `flag` gets `send`, in component order. The handlers are found before the first is called,
// and one that a call before it destroyed is skipped. The number of handlers called.
int ExecuteAncestors(const SceneObject* object, unsigned flag,
                     const std::function<void(PointerHandler&)>& send);

}  // namespace engine::ui
