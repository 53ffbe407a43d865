#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "support/LogCapture.h"
#include "ui/window/WindowFixture.h"
#include "ui/window/WindowInteractHelper.h"

namespace window_test {

// One window template of the stack tests: its name, the asset's StringArgument ("Float" makes
// a floating window), whether it shows a model (a child "Model", with a child "Mesh", in its
// modelArray), the canvas's own order in the template and whether the asset is locked to its
// own camera.
struct StackWindow {
  StackWindow(std::string name_, std::string argument_ = "", bool model_ = false, int order_ = 0,
              bool locked_ = false)
      : name(std::move(name_)),
        argument(std::move(argument_)),
        model(model_),
        order(order_),
        locked(locked_) {}

  std::string name;
  std::string argument;
  bool model;
  int order;
  bool locked;
};

// The window fixture with the camera rig's interface and model cameras (the stack's camera
// group: "Base", "Over", "Over2", "Over3"), the rig's interface-camera switch on, the project's
// window layers named, and helpers to open and close windows through the window manager and read
// what the stack did to them.
class WindowStackFixture : public WindowFixture {
 protected:
  WindowStackFixture();
  ~WindowStackFixture() override;

  // Packs the windows, each with a recording script of its own name; `extraScript` is added
  // to every script's table W before it is returned.
  void Windows(const std::vector<StackWindow>& windows, const std::string& extraScript = "");
  using WindowFixture::Windows;

  // Opens the window through the window manager and steps until it is open.
  void Open(const std::string& name);
  void Close(const std::string& name);
  // The windows' canvas orders, in the order given.
  std::vector<int> Orders(const std::vector<std::string>& names);
  // The name of the camera drawing the window's canvas, "" for none.
  std::string CameraOf(const std::string& name);
  // The layer of the window's root object, and of its model's mesh.
  int RootLayer(const std::string& name);
  int ModelLayer(const std::string& name);
  // The last position the stack switched the rig's interface cameras to (0 to 6).
  int SwitchPosition();
  // The calls of the hooks: "open <name> <count> <argument>", "close <name> <count>".
  void RecordHooks();

  orvessa::WindowInteractHelper& Stack();

  testing_support::LogCapture log_;

 private:
  engine::Ref<engine::SceneObject> rig_;
};

}  // namespace window_test
