#pragma once

#include <string>

#include "platform/lua/Lua.h"
#include "resources/loaders/LoaderTestSupport.h"

namespace orvessa {
class Loading;
}  // namespace orvessa

namespace loading_test {

// A fresh player with the scene bundles of the two scenes the system loads, packed by the real
// packer into the application's streaming copy, the scripts they name in its "Lua" folder,
// and the one Lua host with every subsystem's bindings.
//   Scene/Main.scene        the scene "Main": roots "World" (opens with music 11), "Camp"
//                           (music 22), "Quiet" (names 33 but does not play it) and "Eye"
//                           (a camera with an audio listener)
//   Scene/FirstScene.scene  the scene "FirstScene": roots "Controller" (a scene controller
//                           running the script "Scene/FirstController") and "Plain" (a
//                           scene controller without a script)
class LoadingFixture : public loader_test::LoaderFixture {
 protected:
  LoadingFixture();
  ~LoadingFixture() override;

  // Packs the bundles above; false (and a test failure) when the packer fails.
  bool PackSceneBundles();

  // A loading screen on its own object, after the frame of its first tick.
  orvessa::Loading* MakeScreen();

  static lua::LuaState& Lua();
  static lua::Value Global(const std::string& name) { return Lua().GetGlobal(name); }
  static void Run(const std::string& chunk);
  // Disposes every released loader, and the loaders those release in turn.
  static void CollectAll();
  // Steps until the scene is loaded (at most 60 frames); whether it is.
  bool StepUntilLoaded(const std::string& sceneName);

  bool packed_ = false;
};

}  // namespace loading_test
