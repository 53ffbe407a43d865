#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "sprites/SpriteResourceMgr.h"

namespace sprites_test {

// The asset cache's fixture (a fresh player, the cache on an object of the scene, every cache
// and loader state reset) with the sprite manager, over
// bundles packed by the real packer from picture folders:
//   atlas "Login":  LoginButton (120 x 48), LoginFrame (64 x 64)
//   atlas "Hud":    Coin (32 x 32), res_unkown (8 x 8)
//   sheet "Stars":  Dot (8 x 8), Star (16 x 16)   (the bundle "atlas/Stars.png")
// and the sprite index the packer writes for them, unless a test packs its own index text.
// The cache counts as initialised unless a test says otherwise; the sprite manager and the
// loaders are reset before and after each test.
class SpriteFixture : public cache_test::ResourceMgrFixture {
 protected:
  SpriteFixture();
  ~SpriteFixture() override;

  // Packs the pictures above; with `indexText` the index bundle holds that text instead of
  // the generated index. `extraBundles` adds bundle entries of pack.json ("{...}, {...}")
  // whose files a test has written below SpriteSource(). False (and a test failure) when the
  // packer fails.
  bool PackSprites(const std::string& indexText = "", const std::string& extraBundles = "");
  // Packs and reads the index (the start-up module's switch-on).
  void PackAndReadIndex(const std::string& indexText = "", const std::string& extraBundles = "");
  std::filesystem::path SpriteSource() const { return Folder() / "sprite-source"; }

  orvessa::SpriteResourceMgr& Mgr() { return *manager_; }
  // Moves real time alone, as a long frame or a pause does.
  void PassRealSeconds(double seconds);
  // One frame long enough in game time for the unload pass (every 10 s of scaled time) to
  // run in it, while real time moves by one ordinary frame.
  void RunUnloadPass();

  // A sprite of no atlas and no texture.
  static engine::Ref<engine::Sprite> NewSprite(const std::string& name);

  static void ResetState();

 private:
  orvessa::SpriteResourceMgr* manager_ = nullptr;
};

}  // namespace sprites_test
