#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "ui/toolkit/KEGUIToolsWindows.h"
#include "ui/window/UIContainer.h"

namespace orvessa {

// The component on the root object of every window template: it tells where a window begins
// and carries the window's settings. Paths of a window's parts are written from just below
// it (KEGUIToolsWindows::GetHierarchyUI).
//
// Template fields:
//   "StringArgument"  flag words tested by substring: "NoLua" (a window without script),
//                     "Float" or "NoBKG" (a window drawn over the others, depth 2)
//   "ScriptFolder"    the folder of the window's script; empty means the template's name
//   "lockRendMode"    the loader leaves the canvas's render mode alone
//   "modelArray"      the roots of the 3D models the window shows (transform references)
//
// On its first tick a window on a screen no wider than it is high (the whole-number quotient
// width / height is 1 or less) matches its canvas scaler on the width; wider screens keep the
// template's match. Then every active rectangle auto-sizer below the window fits itself to the
// root canvas again on its next tick.
class UIWindowAsset : public UIContainer {
  ENGINE_COMPONENT(UIWindowAsset)

 public:
  std::string StringArgument;
  std::string ScriptFolder;
  bool lockRendMode = false;
  std::vector<engine::Ref<engine::Transform>> modelArray;

  bool IsLockedRendMode() const { return lockRendMode; }
  // The window shows models: modelArray is not empty.
  bool HasModel() const { return !modelArray.empty(); }

  // The callbacks the window stack sets; none clears them.
  void OnEventOpen(std::function<void()> callback) { onEventOpen_ = std::move(callback); }
  void OnEventClose(std::function<void()> callback) { onEventClose_ = std::move(callback); }
  bool HasOpenCallback() const { return static_cast<bool>(onEventOpen_); }
  bool HasCloseCallback() const { return static_cast<bool>(onEventClose_); }
  // Run the open (close) callback when one is set.
  void Open();
  void Close();

 protected:
  void OnStart() override;

 private:
  std::function<void()> onEventOpen_;
  std::function<void()> onEventClose_;
};

}  // namespace orvessa
