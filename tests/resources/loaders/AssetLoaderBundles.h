#pragma once

#include <string>

#include "platform/lua/Lua.h"
#include "resources/loaders/LoaderTestSupport.h"

namespace loader_test {

// The bundles the asset-loader suites read, packed by the real packer into the application's
// streaming copy: every asset in a bundle of its own named after the asset's path, as the
// game ships them.
//   ui/title.txt, ui/other.txt   text assets ("title", "other")
//   ui/panel.prefab.json         a template "Panel" with a child "Body"
//   ui/icons.atlas.json          an atlas "Icons" with the sprites "Star" and "Moon"
//   ui/misnamed.txt              a bundle whose one asset has another name
//   scenes/battle                a bundle of the scene "battle" (roots "BattleRoot", "Camp")
//   scenes/broken                a bundle of a scene whose data the scene service refuses
// Scripts run in the one Lua host, with every subsystem's bindings.
class AssetLoaderFixture : public LoaderFixture {
 protected:
  AssetLoaderFixture();
  ~AssetLoaderFixture() override;

  // Packs the bundles above; false (and a test failure) when the packer fails.
  bool PackAssetBundles();

  // The Lua host's state, and one of its globals.
  static lua::LuaState& Lua();
  static lua::Value Global(const std::string& name) { return Lua().GetGlobal(name); }
  // Disposes every released loader, and the loaders those release in turn.
  static void CollectAll();
};

}  // namespace loader_test
