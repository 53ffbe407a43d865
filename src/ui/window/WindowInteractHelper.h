#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

class LuaUIController;

// The stack of open windows, a component on the game's entry object. Here it only counts
// them. The window controller pushes a window when it opens and pops it when it closes or is
// destroyed; sort orders, cameras, freezing and the scene-input lock come with the window
// stack itself.
class WindowInteractHelper : public engine::Behaviour {
  ENGINE_COMPONENT(WindowInteractHelper)

 public:
  // The number of windows currently open.
  int GetOpenUICount() const { return static_cast<int>(openWindows_.size()); }

  // Puts the window on top of the stack. False, changing nothing, without a controller.
  bool PushOpenWindow(LuaUIController* controller);
  // Takes the window's entry (the lowest one, should it be there twice) off the stack.
  // False, changing nothing, when the window is not on it or there is no controller.
  bool PopOpenWindow(const LuaUIController* controller);

  // Closes the window of that name through the window manager (which destroys a clone).
  void CloseOrDestroy(const std::string& name);

  // Loads a window without opening it and parks it hidden, returning at once. This build has
  // no window manager to load windows with, so the request is answered with a warning naming
  // the window and nothing is loaded.
  void PreloadUIWindow(const std::string& name);

  // The parent preloaded windows are parked under (set by the game's start-up); none until
  // then or once it is destroyed.
  void SetPreloadRoot(engine::Transform* root) { preloadRoot_ = root; }
  engine::Transform* GetPreloadRoot() const { return preloadRoot_.Get(); }

 private:
  // Bottom first.
  std::vector<engine::Ref<LuaUIController>> openWindows_;
  engine::Ref<engine::Transform> preloadRoot_;
};

}  // namespace orvessa
