/*
 * Sets up and clears the sprite manager's surroundings for the tests in this folder, packs their
 * picture bundles and moves their clocks. The constructor notes the application settings, resets
 * all shared state, marks the cache ready and runs one frame; the destructor resets again. A test
 * then normally calls PackAndReadIndex before it asks for atlases. Real time and game time are
 * moved by separate helpers, because idle time and the unload timer follow different clocks.
 */
#include "sprites/SpriteFixture.h"

#include <gtest/gtest.h>

#include "core/settings/AppDefine.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/render/AtlasRequests.h"
#include "platform/engine/time/Time.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "support/PngFiles.h"

namespace sprites_test {

namespace {

struct Settings {
  // The initialisers read the live settings at the moment a Settings object is built, so the
  // object is a snapshot of them.
  bool useUIRes = orvessa::AppDefine::UseUIRes;
  int atlasLog = orvessa::AppDefine::AtlasLog;
  int atlasMode = orvessa::AppDefine::AtlasMode;
  int profilerLog = orvessa::AppDefine::ProfilerLog;
};

Settings& Defaults() {
  // Built on the first call and kept for the whole process. That call must come before any test
  // changes a setting, or the changed value would be taken for the default.
  static Settings defaults;
  return defaults;
}

}  // namespace

SpriteFixture::SpriteFixture() {
  // Called for its side effect: the first fixture takes the snapshot before the reset and before
  // any test body. In later fixtures the call does nothing.
  Defaults();
  ResetState();
  Cache().SetIsInited(true);
  // Fetched after the reset, so that the pointer refers to the manager this test will use.
  manager_ = orvessa::SpriteResourceMgr::Instance();
  // Real time starts above 0, as in a running game: a stamp of 0 means "never released".
  Step();
}

SpriteFixture::~SpriteFixture() {
  // Undoes what the test changed, such as the time scale or AtlasMode, so tests need not restore
  // these themselves, even when an assertion ends them early.
  ResetState();
}

void SpriteFixture::ResetState() {
  ResetCacheState();
  engine::AtlasRequests::Clear();
  engine::Time::SetTimeScale(1.0f);
  orvessa::AppDefine::UseUIRes = Defaults().useUIRes;
  orvessa::AppDefine::AtlasLog = Defaults().atlasLog;
  orvessa::AppDefine::AtlasMode = Defaults().atlasMode;
  orvessa::AppDefine::ProfilerLog = Defaults().profilerLog;
}

bool SpriteFixture::PackSprites(const std::string& indexText, const std::string& extraBundles) {
  const std::filesystem::path source = SpriteSource();
  using testing_support::PlainPng;
  const testing_support::Rgba grey = 0x808080FF;
  WriteFile(source / "pictures/login/LoginButton.png", PlainPng(120, 48, grey));
  WriteFile(source / "pictures/login/LoginFrame.png", PlainPng(64, 64, grey));
  WriteFile(source / "pictures/hud/Coin.png", PlainPng(32, 32, grey));
  WriteFile(source / "pictures/hud/res_unkown.png", PlainPng(8, 8, grey));
  WriteFile(source / "pictures/stars/Star.png", PlainPng(16, 16, grey));
  WriteFile(source / "pictures/stars/Dot.png", PlainPng(8, 8, grey));
  std::string bundles;
  // This entry makes the packer write the index itself. It is dropped below when the test brings
  // its own text, since both would claim the same bundle name.
  std::string index = R"(, "atlasIndex": "aspritedict.txt")";
  if (!indexText.empty()) {
    WriteFile(source / "aspritedict.txt", indexText);
    bundles = R"({"name": "aspritedict.txt", "files": ["aspritedict.txt"]})";
    index.clear();
  }
  // The separator is added only if an entry stands before it. With no index text and one extra
  // bundle the list is just that entry; a leading comma would make pack.json invalid.
  if (!extraBundles.empty()) bundles += (bundles.empty() ? "" : ", ") + extraBundles;
  WriteFile(source / "pack.json", R"({"bundles": [)" + bundles + R"(], "atlases": [
      {"tag": "Login", "pictures": "pictures/login"},
      {"tag": "Hud", "pictures": "pictures/hud"},
      {"tag": "Stars", "pictures": "pictures/stars", "sheet": true}])" +
                                      index + "}");
  // Bundles opened from an earlier pack are closed first: their files are replaced.
  orvessa::AbstractResourceLoader::ForceReleseUnusedLoaders();
  // The collection is repeated until a round reports 0, so no loader that can be collected still
  // has an old bundle open when the packer writes.
  while (orvessa::AbstractResourceLoader::DoGarbageCollect() > 0) {
  }
  return PackBundles(source, loader_test::BundleRoot::Streaming);
}

void SpriteFixture::PackAndReadIndex(const std::string& indexText,
                                     const std::string& extraBundles) {
  // A failed assertion returns from this function but not from the calling test. The manager is
  // then not switched on, and the test runs on without an index.
  ASSERT_TRUE(PackSprites(indexText, extraBundles));
  Mgr().EnableSpriteAtlasRequest(true);
}

void SpriteFixture::PassRealSeconds(double seconds) {
  // Moves only the monotonic clock. No frame runs, so nothing is unloaded until a later Step or
  // RunUnloadPass.
  Clock().AdvanceMonotonic(seconds);
}

engine::Ref<engine::Sprite> SpriteFixture::NewSprite(const std::string& name) {
  return engine::Ref<engine::Sprite>(engine::ObjectStore::Current()->Create<engine::Sprite>(
      name, nullptr, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f)));
}

void SpriteFixture::RunUnloadPass() {
  const float scale = engine::Time::TimeScale();
  // At scale 1000 a frame of 0.01 s already counts as 10 s of game time, which is the interval of
  // the unload pass. The caller's own scale is put back afterwards, even if it was 0.
  engine::Time::SetTimeScale(1000.0f);
  Step();
  engine::Time::SetTimeScale(scale);
}

}  // namespace sprites_test
