/*
 * Builds the world scene for tests of effects and icon sets on assets made up here. The
 * constructor writes prefabs, icon data and area bytes into the cache source, packs each into a
 * bundle of its own, and only then builds the scene and places the camera. The scene and the
 * helper methods share one script state, in which the constructor replaces the print and warning
 * functions with ones that collect their messages. The result of the packing is kept in packed_.
 */
#include "world/WorldEffectsFixture.h"

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/WorldRegistryFixture.h"
#include "world/mapdata/MapDataMgr.h"

namespace world_effects_test {

namespace {

// One bundle entry, named like the single file it holds. The leading comma lets entries be strung
// together behind one that is already in the list. The name goes into the JSON unescaped, so it
// must hold no quotes or backslashes.
std::string OwnBundle(const std::string& asset) {
  return R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
}

// Icon-set data of three kinds (0 and 2 quads, 1 a triangle) and three points, with the given
// mesh template and kind 1's texture coordinates and triangles.
std::string MeshIconData(const std::string& prefabMesh, const std::string& triangleUV,
                         const std::string& triangle) {
  // The corners run around the square, so the triangles 0 1 2 and 0 2 3 cover it; quadUV keeps the
  // same order.
  const std::string quad =
      R"([{"x": -1, "y": 0, "z": -1}, {"x": -1, "y": 0, "z": 1}, {"x": 1, "y": 0, "z": 1},)"
      R"( {"x": 1, "y": 0, "z": -1}])";
  const std::string quadUV =
      R"([{"x": 0, "y": 0}, {"x": 0, "y": 1}, {"x": 1, "y": 1}, {"x": 1, "y": 0}])";
  // The position in vertices, uv and triangles is the kind, so the varied parts sit second, at
  // kind 1. A point is its kind and two coordinates; kind 2 has a mesh but no point.
  return R"({"iconDefine": ["flag", "dot", "star"], "note": "skipped", "prefabMesh": ")" +
         prefabMesh + R"(", "vertices": [)" + quad +
         R"(, [{"x": 0, "y": 1, "z": 0}, {"x": 1, "y": 1, "z": 0}, {"x": 0, "y": 1, "z": 1}], )" +
         quad + R"(], "uv": [)" + quadUV + ", " + triangleUV + ", " + quadUV +
         R"(], "triangles": [[0, 1, 2, 0, 2, 3], )" + triangle +
         R"(, [0, 1, 2, 0, 2, 3]], "points": [[0, 1000, 2000], [1, 3000, 4000], [0, 5000, 6000]]})";
}

// Rows of 20 bytes with values 0 to 4, each row shifted by one against the row before: byte 23 is
// column 3 of row 1, so (3 + 1) % 5 = 4.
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
  // The second point has only two of its three numbers.
  WriteFile(CacheSource() / "data/icons/bad.json", R"({"points": [[1, 10, 20], [2, 30]]})");
  const std::string triangleUV = R"([{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 0, "y": 1}])";
  // Each variant departs from the good first entry in one respect: two texture coordinates for
  // three vertices, an index 3 where the last vertex is 2, four indices that do not divide into
  // triangles, an empty template, a template path that climbs out with "..", and a template
  // without mesh components. The wide set has no meshes; its kinds 300 and 70000 exceed 8 and 16
  // bits.
  const std::string icons[][2] = {
      {kIconMeshData, MeshIconData(kIconMeshTemplate, triangleUV, "[0, 1, 2]")},
      {"data/icons/shortuv.json",
       MeshIconData(kIconMeshTemplate, R"([{"x": 0, "y": 0}, {"x": 1, "y": 0}])", "[0, 1, 2]")},
      {"data/icons/outside.json", MeshIconData(kIconMeshTemplate, triangleUV, "[0, 1, 3]")},
      {"data/icons/partial.json", MeshIconData(kIconMeshTemplate, triangleUV, "[0, 1, 2, 0]")},
      {"data/icons/nomesh.json", MeshIconData("", triangleUV, "[0, 1, 2]")},
      {"data/icons/unsafe.json", MeshIconData("../Flags.prefab", triangleUV, "[0, 1, 2]")},
      {"data/icons/wide.json", R"({"iconDefine": [], "points": [[300, 1, 2], [70000, 3, 4]]})"},
      {"data/icons/plain.json",
       MeshIconData("Prefabs/IconSets/Plain.prefab", triangleUV, "[0, 1, 2]")}};
  std::string iconBundles;
  for (const auto& [path, text] : icons) {
    WriteFile(CacheSource() / path, text);
    iconBundles += OwnBundle(path);
  }
  WriteFile(CacheSource() / "prefabs/mapflag/symmainroot.prefab",
            R"({"format": 1, "root": {"name": "SymMainRoot"}})");
  WriteFile(CacheSource() / "prefabs/iconsets/flags.prefab",
            R"({"format": 1, "root": {"name": "Flags", "components": [{"type": "MeshFilter"},
                {"type": "MeshRenderer"}, {"type": "LodIconSet"}]}})");
  WriteFile(CacheSource() / "prefabs/iconsets/plain.prefab",
            R"({"format": 1, "root": {"name": "Plain"}})");
  // 400 bytes fill a 20 by 20 grid; the other file is one byte short of it.
  WriteFile(CacheSource() / "data/areas/ctrl.bytes", AreaBytes(400));
  WriteFile(CacheSource() / "data/areas/short.bytes", AreaBytes(399));
  // Comes after the last WriteFile. A new asset needs both its file above and an entry here, or in
  // the icons list, which supplies both.
  packed_ = PackCacheBundles(
      true, OwnBundle("prefabs/fadefx.prefab") + OwnBundle("prefabs/plainfx.prefab") +
                OwnBundle(kIconData) + OwnBundle("data/icons/bad.json") +
                OwnBundle("data/areas/ctrl.bytes") + OwnBundle("data/areas/short.bytes") +
                iconBundles + OwnBundle("prefabs/mapflag/symmainroot.prefab") +
                OwnBundle("prefabs/iconsets/flags.prefab") +
                OwnBundle("prefabs/iconsets/plain.prefab"));
  scene_.emplace(lua_);
  // Defined before the scene is built, so that messages from the build are collected as well.
  Run(R"(
    logged = {} function printd(m) logged[#logged + 1] = m end
    warned = {} function warning(m) warned[#warned + 1] = m end
  )");
  scene_->BuildScene();
  streaming_ = scene_->Streaming();
  orvessa::World::Instance();
  Step();
  orvessa::CameraManager::ChangeCameraDistance(20.0f);
  // The move area is made wide enough that the target set below is not held back at its edge.
  orvessa::World::SetConfig(
      Run("return {CameraRange = {-100000, 100000, -100000, 100000}}").at(0).AsTable());
  StepFrames(60);
  // 990 is the world position of map coordinate 165000, at 0.006 world units each.
  orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({990.0f, 0.0f, 990.0f}, false);
  StepFrames(2);
}

WorldEffectsFixture::~WorldEffectsFixture() {
  // The scene goes first, so that it is gone when the map data statics are cleared.
  scene_.reset();
  orvessa::MapDataMgr::ResetStatics();
}

std::vector<lua::Value> WorldEffectsFixture::Run(const std::string& chunk) {
  return testing_support::RunChunk(lua_, chunk);
}

std::vector<std::string> WorldEffectsFixture::TakeWarned() {
  return testing_support::TakeList(lua_, "warned");
}

// The condition is tested before each step and once more at the end, so no frame passes if it
// already holds, and one met by the last step still counts. It may run again after it was true, so
// it must be repeatable.
bool WorldEffectsFixture::StepUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames && !done(); ++i) Step();
  return done();
}

// Null when the object filed under the id is not an icon set.
std::shared_ptr<orvessa::ProceduralIcons> WorldEffectsFixture::IconSet(int64_t id) {
  return std::dynamic_pointer_cast<orvessa::ProceduralIcons>(orvessa::WorldAccess::Permanent(id));
}

// The callback fills a local variable by reference, so it has to run before LoadData returns;
// hence the data must be loaded beforehand.
orvessa::ProceduralIcons::Points WorldEffectsFixture::PointsOf(orvessa::ProceduralIcons& icons) {
  orvessa::ProceduralIcons::Points points;
  EXPECT_TRUE(icons.IsDataLoaded());
  icons.LoadData([&points](const orvessa::MapIconsSetData& loaded) { points = loaded.points; });
  return points;
}

}  // namespace world_effects_test
