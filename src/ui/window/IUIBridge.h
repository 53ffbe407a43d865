#pragma once

#include <memory>
#include <string>

#include "core/settings/KToolTypes.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"

namespace engine {
class Object;
class SceneObject;
}  // namespace engine

namespace orvessa {

class UIController;
class UILoadState;

// What a bridge's load hands back: the window instance, none when the load failed.
class UILoadRequest {
 public:
  engine::Ref<engine::Object> Asset;
};

// The window manager's loading strategy: how a window template is found and instantiated and
// which controller the instance gets. The configuration names one by its registered class
// name (KToolTypes), so a bridge is one of the program's own classes.
class IUIBridge : public ProgramObject {
 public:
  virtual void InitBridge() = 0;
  // Adds the window's controller to `window` and gives it.
  virtual UIController* CreateUIController(engine::SceneObject* window,
                                           const std::string& templateName) = 0;
  // Runs after the controller is bound.
  virtual void UIObjectFilter(UIController* controller, engine::SceneObject* window) = 0;
  // Ends with `request->Asset` set to a fresh instance of the record's template, or none.
  virtual engine::Routine LoadUIAsset(std::shared_ptr<UILoadState> record,
                                      std::shared_ptr<UILoadRequest> request) = 0;
};

}  // namespace orvessa
