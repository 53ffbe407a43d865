#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The marker on the root object of every window template: it tells where a window begins.
// Paths of a window's parts are written from just below it (KEGUITools::GetHierarchyUI).
// The window's own settings (flag words, script folder, callbacks) join it with the window
// manager.
class UIWindowAsset : public engine::Behaviour {
  ENGINE_COMPONENT(UIWindowAsset)
};

}  // namespace orvessa
