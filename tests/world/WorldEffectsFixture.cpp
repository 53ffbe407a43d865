#include "world/WorldEffectsFixture.h"

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/WorldRegistryFixture.h"
#include "world/mapdata/MapDataMgr.h"

namespace world_effects_test {

namespace {

std::string OwnBundle(const std::string& asset) {
  return R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
}

std::string AreaBytes(size_t count) {
  std::string bytes(count, '\0');
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((i % 20 + i / 20) % 5);
  return bytes;
}

}  // namespace

WorldEffectsFixture::WorldEffectsFixture() {
  WriteFile(CacheSource() / "prefabs/fadefx.prefab",
            R"({"format": 1, "root": {"name": "FadeFx", "children": [
                {"name": "Inner", "active": false, "components": [{"type": "Anim_Widget"}]}]}})");
  WriteFile(CacheSource() / "prefabs/plainfx.prefab",
            R"({"format": 1, "root": {"name": "PlainFx"}})");
  WriteFile(CacheSource() / kIconData, R"({"iconDefine": ["a", "b", "c"],
                                            "points": [[1, 10, 20], [2, 30, 40], [1, 50, 60]]})");
  WriteFile(CacheSource() / "data/icons/bad.json", R"({"points": [[1, 10, 20], [2, 30]]})");
  WriteFile(CacheSource() / "data/areas/ctrl.bytes", AreaBytes(400));
  WriteFile(CacheSource() / "data/areas/short.bytes", AreaBytes(399));
  packed_ = PackCacheBundles(
      true, OwnBundle("prefabs/fadefx.prefab") + OwnBundle("prefabs/plainfx.prefab") +
                OwnBundle(kIconData) + OwnBundle("data/icons/bad.json") +
                OwnBundle("data/areas/ctrl.bytes") + OwnBundle("data/areas/short.bytes"));
  scene_.emplace(lua_);
  Run(R"(
    logged = {} function printd(m) logged[#logged + 1] = m end
    warned = {} function warning(m) warned[#warned + 1] = m end
  )");
  scene_->BuildScene();
  streaming_ = scene_->Streaming();
  orvessa::World::Instance();
  Step();
  orvessa::CameraManager::ChangeCameraDistance(20.0f);
  orvessa::World::SetConfig(
      Run("return {CameraRange = {-100000, 100000, -100000, 100000}}").at(0).AsTable());
  StepFrames(60);
  orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({990.0f, 0.0f, 990.0f}, false);
  StepFrames(2);
}

WorldEffectsFixture::~WorldEffectsFixture() {
  scene_.reset();
  orvessa::MapDataMgr::ResetStatics();
}

std::vector<lua::Value> WorldEffectsFixture::Run(const std::string& chunk) {
  return testing_support::RunChunk(lua_, chunk);
}

std::vector<std::string> WorldEffectsFixture::TakeWarned() {
  return testing_support::TakeList(lua_, "warned");
}

bool WorldEffectsFixture::StepUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames && !done(); ++i) Step();
  return done();
}

std::shared_ptr<orvessa::ProceduralIcons> WorldEffectsFixture::IconSet(int64_t id) {
  return std::dynamic_pointer_cast<orvessa::ProceduralIcons>(orvessa::WorldAccess::Permanent(id));
}

orvessa::ProceduralIcons::Points WorldEffectsFixture::PointsOf(orvessa::ProceduralIcons& icons) {
  orvessa::ProceduralIcons::Points points;
  EXPECT_TRUE(icons.IsDataLoaded());
  icons.LoadData([&points](const orvessa::ProceduralIcons::Points& loaded) { points = loaded; });
  return points;
}

}  // namespace world_effects_test
