/*
 * Builds the scene the registry tests run in: it packs a few small prefabs into bundles, starts
 * the scene on a Lua state and parks the camera over the tile the tests use. The remaining helpers
 * run Lua chunks, turn them into parameter tables and step the scene until streaming has produced
 * an object.
 */
#include "world/WorldRegistryFixture.h"

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "support/lua/LuaTestHelpers.h"

namespace world_registry_test {

namespace {

// The entry starts with a comma because it is appended to a list that already has entries. Name
// and file are the same path.
std::string RegistryFixtureBundle(const std::string& asset) {
  return R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
}

}  // namespace

// The order matters: prefabs are written before they are packed, and packed before the scene
// exists. The script hooks are replaced before BuildScene, so messages from start-up are captured
// too. The streaming and world pointers are fetched only once the scene is built.
WorldRegistryFixture::WorldRegistryFixture() {
  WriteFile(CacheSource() / "prefabs/template/cityroot.prefab",
            R"({"format": 1, "root": {"name": "CityRoot",
                "children": [{"name": "Center"}, {"name": "Builds"}]}})");
  WriteFile(CacheSource() / "prefabs/elemmodel.prefab",
            R"({"format": 1, "root": {"name": "ElemModel",
                "children": [{"name": "Body", "components": [{"type": "BoxCollider"}]}]}})");
  // A city's "model" is a short template name: "Hero" loads "Prefabs/Hero.prefab".
  WriteFile(CacheSource() / "prefabs/hero.prefab",
            R"({"format": 1, "root": {"name": "Hero", "children": [{"name": "Body"}]}})");
  packed_ = PackCacheBundles(true, RegistryBundles());
  scene_.emplace(lua_);
  Run(R"(
    logged = {} function printd(m) logged[#logged + 1] = m end
    warned = {} function warning(m) warned[#warned + 1] = m end
  )");
  scene_->BuildScene();
  streaming_ = scene_->Streaming();
  world_ = orvessa::World::Instance();
  Step();
  orvessa::CameraManager::ChangeCameraDistance(20.0f);
  orvessa::World::SetConfig(Table("return {CameraRange = {-100000, 100000, -100000, 100000}}"));
  StepFrames(60);
  // 990 world units are 165000 map units, at 60 to 10000, which puts the camera over tile (5, 5).
  orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({990.0f, 0.0f, 990.0f}, false);
  StepFrames(2);
}

std::string WorldRegistryFixture::RegistryBundles() {
  return RegistryFixtureBundle("prefabs/template/cityroot.prefab") +
         RegistryFixtureBundle("prefabs/elemmodel.prefab") +
         RegistryFixtureBundle("prefabs/hero.prefab");
}

// The scene was built on lua_, so it is torn down here, before the members are destroyed.
WorldRegistryFixture::~WorldRegistryFixture() {
  scene_.reset();
}

std::vector<lua::Value> WorldRegistryFixture::Run(const std::string& chunk) {
  return testing_support::RunChunk(lua_, chunk);
}

// A chunk that returns nothing makes at(0) throw.
lua::LuaTable WorldRegistryFixture::Table(const std::string& chunk) {
  return Run(chunk).at(0).AsTable();
}

// extra is raw Lua placed after info: (1, 2, "a = 3") gives {info = {x = 1, y = 2}, a = 3}.
lua::LuaTable WorldRegistryFixture::Params(int x, int y, const std::string& extra) {
  return Table("return {info = {x = " + std::to_string(x) + ", y = " + std::to_string(y) + "}" +
               (extra.empty() ? "" : ", " + extra) + "}");
}

std::vector<std::string> WorldRegistryFixture::TakeLogged() {
  return testing_support::TakeList(lua_, "logged");
}

std::vector<std::string> WorldRegistryFixture::TakeWarned() {
  return testing_support::TakeList(lua_, "warned");
}

// Takes at most 30 steps, and none if done already holds. done is called once more for the result,
// so it must be repeatable.
bool WorldRegistryFixture::GenerateUntil(const std::shared_ptr<orvessa::ProceduralBase>& object,
                                         const std::function<bool()>& done) {
  streaming_->GenerateSimple(object, false);
  for (int i = 0; i < 30 && !done(); ++i) Step();
  return done();
}

}  // namespace world_registry_test
