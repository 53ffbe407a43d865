/*
 * Follows one icon set from its data file to the mesh drawn for it, and back down again. A script
 * call adds and activates the set, its points are loaded, a root object is made, and a clone of
 * the mesh template is hung under the root and filled with the points. Much of this is spread over
 * frames, so the tests step until the mesh object appears before they look at it. They then zoom,
 * switch the set off, change kinds or feed broken files, and compare the mesh, the points, the
 * script's calls and the log.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "overlays/LodIconSet.h"
#include "overlays/ProceduralIcons.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshFilter.h"
#include "resources/loaders/KResourceModule.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/WorldEffectsFixture.h"

namespace {

using orvessa::LodIconSet;
using orvessa::ProceduralIcons;
using orvessa::World;
using Points = ProceduralIcons::Points;

// Icon set 7 of the mesh data, drawn at zoom level 3, with a script table that records the
// calls it hears in the global list `calls` ("Init 3", "OnLodChanged 3 2", "Destroy 2").
class WorldIconSetMeshTest : public world_effects_test::WorldEffectsFixture {
 protected:
  // Init and Destroy assert that they get the script table itself and a root. A failed assertion
  // raises before the call is recorded, so it would show as a missing entry in the list.
  WorldIconSetMeshTest() {
    Run(R"(
      calls = {}
      script = {}
      for _, name in ipairs({'Init', 'Destroy'}) do
        script[name] = function(self, root, lod)
          assert(self == script and root ~= nil)
          calls[#calls + 1] = name .. ' ' .. lod
        end
      end
      function script.OnLodChanged(self, old, new)
        calls[#calls + 1] = 'OnLodChanged ' .. old .. ' ' .. new
      end
    )");
  }
  // The delay is static and shared by all icon sets, so a changed value would outlast its test;
  // the zoom test counts on 10 s.
  ~WorldIconSetMeshTest() override { ProceduralIcons::DestroyDelayTime = 10.0f; }

  // The level follows the camera distance only after frames have run. The assertion ends this
  // helper alone, not the test that called it.
  void ZoomTo(int level) {
    orvessa::CameraManager::ChangeCameraDistance(camera_test::kLevelDistances[level]);
    StepFrames(3);
    ASSERT_EQ(orvessa::SightManager::Instance()->CurrentLod(), level);
  }

  // Adds set 7 with the data file and `extra` parameters; none when it is not made.
  std::shared_ptr<ProceduralIcons> Add(const std::string& dataFile, const std::string& extra = "") {
    // With no extra parameters the table ends in a comma, which Lua accepts.
    Run("World.AddIconsSet(7, {dataFile = '" + dataFile + "', " + extra + "}, script)");
    return IconSet(7);
  }
  // Adds, switches on and waits for the mesh object.
  std::shared_ptr<ProceduralIcons> AddShown(const std::string& extra = "") {
    // Zooming comes first, so that the root is made at level 3 and the script hears "Init 3".
    ZoomTo(3);
    auto icons = Add(kIconMeshData, extra);
    Run("World.ActiveIconsSet(7, true)");
    EXPECT_TRUE(StepUntil([&icons] { return MeshOf(*icons) != nullptr; }));
    return icons;
  }

  // The mesh object's component; none while no mesh object hangs under the root.
  static LodIconSet* MeshOf(const ProceduralIcons& icons) {
    // The mesh object is the root's first child. The result is also none when that child has no
    // LodIconSet, so callers that need to know whether a child exists use Children.
    engine::SceneObject* root = icons.GetMainObject();
    if (!root || root->GetTransform()->ChildCount() == 0) return nullptr;
    return root->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<LodIconSet>();
  }
  static const engine::Mesh* MeshDataOf(const ProceduralIcons& icons) {
    LodIconSet* component = MeshOf(icons);
    const auto* filter = component ? component->GetComponent<engine::MeshFilter>() : nullptr;
    return filter ? filter->GetMesh() : nullptr;
  }
  // Tells a set without a root (-1) from a root with nothing under it (0).
  static int Children(const ProceduralIcons& icons) {
    engine::SceneObject* root = icons.GetMainObject();
    return root ? root->GetTransform()->ChildCount() : -1;
  }
  // Reading the list also empties it, so each call gives only what was heard since the last one.
  std::vector<std::string> TakeCalls() { return testing_support::TakeList(lua_, "calls"); }
};

TEST_F(WorldIconSetMeshTest, GenerationHangsTheNamedMeshObjectUnderTheRootAndBuildsEveryPoint) {
  const auto icons = AddShown();
  ASSERT_NE(icons, nullptr);
  engine::SceneObject* mesh = MeshOf(*icons)->GetSceneObject();
  EXPECT_EQ(mesh->GetName(), "Flags_7");
  EXPECT_EQ(mesh->GetTransform()->LocalPosition(), engine::Vector3());
  EXPECT_TRUE(mesh->ActiveInHierarchy());
  EXPECT_TRUE(icons->IsShowing());
  // Quad, triangle, quad: each point's indices start after the vertices before it.
  const engine::Mesh* data = MeshDataOf(*icons);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetTriangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 7, 8, 9, 7, 9, 10}));
  // Four vertices, three and four make 11, so the points start at vertices 0, 4 and 7.
  ASSERT_EQ(data->GetVertices().size(), 11U);
  // (1000, 2000) is (6, 0, 12) at a grid size of 6; (3000, 4000) is (18, 0, 24).
  EXPECT_EQ(data->GetVertices()[0], engine::Vector3(5, 0, 11));
  // Vertex 5 is the second of the triangle, at the offset (1, 1, 0) from its anchor (18, 0, 24).
  // Vertex 0 above is the quad corner at (-1, 0, -1) from (6, 0, 12).
  EXPECT_EQ(data->GetVertices()[5], engine::Vector3(19, 1, 24));
  // The second texture coordinates carry the anchor's x and z, the same for each vertex of a
  // point. Vertex 3 is the last of the first quad and vertex 4 the first of the triangle, so the
  // value changes between them.
  EXPECT_EQ(data->GetUV2()[3], engine::Vector2(6, 12));
  EXPECT_EQ(data->GetUV2()[4], engine::Vector2(18, 24));
  EXPECT_EQ(data->GetUV()[6], engine::Vector2(0, 1));
  // "Init" was told once, with the level the root was made at.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Init 3"});
}

TEST_F(WorldIconSetMeshTest, ZoomingOutHidesAtOnceFreesTheMeshLaterAndZoomingInRebuildsIt) {
  const auto icons = AddShown();
  ASSERT_NE(icons, nullptr);
  TakeCalls();
  const int32_t first = MeshOf(*icons)->GetInstanceID();
  ZoomTo(2);
  EXPECT_FALSE(icons->IsShowing());
  // The root is only switched inactive and keeps its mesh object for now.
  EXPECT_FALSE(icons->GetMainObject()->ActiveSelf());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"OnLodChanged 3 2"});

  // A timer check before the 10 s keeps the hidden mesh object, one after frees it.
  Clock().AdvanceMonotonic(9.0);
  Step();
  // The level is still 2, so this call does not show the set; it only gives the set an occasion to
  // look at its timer.
  icons->ChangeInSight(true);
  EXPECT_EQ(Children(*icons), 1);
  // Together with the 9 s before, this makes 10.5 s, just past the delay.
  Clock().AdvanceMonotonic(1.5);
  Step();
  icons->ChangeInSight(true);
  // The mesh object leaves the root only once frames have run after the check.
  StepFrames(2);
  EXPECT_EQ(Children(*icons), 0);

  ZoomTo(3);
  EXPECT_TRUE(icons->GetMainObject()->ActiveSelf());
  ASSERT_TRUE(StepUntil([&icons] { return MeshOf(*icons) != nullptr; }));
  // A different instance id proves a newly made object instead of the old one shown again.
  EXPECT_NE(MeshOf(*icons)->GetInstanceID(), first);
  EXPECT_EQ(MeshDataOf(*icons)->GetVertices().size(), 11U);
  // The root stayed: no second "Init", no "Destroy".
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"OnLodChanged 2 3"});
}

TEST_F(WorldIconSetMeshTest, ZoomingBackInBeforeTheTimerRebuildsTheMeshObjectToo) {
  const auto icons = AddShown();
  ASSERT_NE(icons, nullptr);
  const int32_t first = MeshOf(*icons)->GetInstanceID();
  ZoomTo(2);
  ZoomTo(3);
  // The old mesh object may still be the first child for a while, so waiting for any mesh would
  // end too early.
  ASSERT_TRUE(StepUntil([&icons, first] {
    return MeshOf(*icons) != nullptr && MeshOf(*icons)->GetInstanceID() != first;
  }));
  // The old object has to be gone as well; two children would draw the icons twice.
  EXPECT_EQ(Children(*icons), 1);
}

TEST_F(WorldIconSetMeshTest, SwitchingOffDuringATemplateLoadDiscardsTheArrivingObject) {
  ZoomTo(3);
  const auto icons = Add(kIconMeshData);
  ASSERT_NE(icons, nullptr);
  // The clones wait while the per-frame cap is 0.
  Cache().SetInstanceAsynNum(0);
  Run("World.ActiveIconsSet(7, true)");
  StepFrames(10);
  // The data is in and the root stands, but the clone is held back by the cap: this is the moment
  // between load and arrival that the test needs.
  ASSERT_TRUE(icons->IsDataLoaded());
  ASSERT_EQ(Children(*icons), 0);
  Run("World.ActiveIconsSet(7, false)");
  // Lets the held clone through after the set was switched off. It must not be hung under the
  // root.
  Cache().SetInstanceAsynNum(20);
  StepFrames(10);
  // The count must be 0 and not -1, so the root is expected to be there still, with nothing under
  // it.
  EXPECT_EQ(Children(*icons), 0);
  EXPECT_FALSE(icons->IsShowing());

  // Switched on again, the set is built.
  Run("World.ActiveIconsSet(7, true)");
  EXPECT_TRUE(StepUntil([&icons] { return MeshOf(*icons) != nullptr; }));
}

TEST_F(WorldIconSetMeshTest, SwitchingOffTakesTheObjectsDownAndTellsTheScript) {
  const auto icons = AddShown();
  ASSERT_NE(icons, nullptr);
  TakeCalls();
  Run("World.ActiveIconsSet(7, false)");
  // The teardown is complete only after frames have run. Unlike zooming out, it takes the root
  // away too, and the script is told the level at that time.
  StepFrames(2);
  EXPECT_EQ(icons->GetMainObject(), nullptr);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Destroy 3"});
}

TEST_F(WorldIconSetMeshTest, AReplacementWaitingForTheDataRunsOnlyWhenTheSetIsGenerated) {
  // This point has four values where those of the file have three, and it must come back whole.
  const Points replacement{{2, 7000, 8000, 1}};
  struct Case {
    const char* name;
    bool generate;
    Points points;
  };
  const Case cases[] = {
      // The set was never generated when the data arrived: the replacement is dropped.
      {"before the first generation", false, {{0, 1000, 2000}, {1, 3000, 4000}, {0, 5000, 6000}}},
      {"after the first generation", true, replacement},
  };
  for (const Case& c : cases) {
    // Starts each case with a fresh world, so that id 7 can be added again.
    World::ResetStatics();
    const auto icons = Add(kIconMeshData);
    ASSERT_NE(icons, nullptr) << c.name;
    // No frame has run since the set was added, so its data has not arrived and the replacement
    // has to wait.
    icons->UpdateDataPoints(replacement, 4);
    if (c.generate) {
      Run("World.ActiveIconsSet(7, true)");
    } else {
      // Loads the data without generating the set.
      icons->LoadData(nullptr);
    }
    ASSERT_TRUE(StepUntil([&icons] { return icons->IsDataLoaded(); })) << c.name;
    EXPECT_EQ(PointsOf(*icons), c.points) << c.name;
  }
}

TEST_F(WorldIconSetMeshTest, KindsByListAndActivationsRebuildTheMeshAndAResetRestoresIt) {
  // Kinds 0 and 1 are in group 4; activated, 0 shows 1 and 1 shows 2.
  const auto icons = AddShown(
      "usIndex = {{[0] = 4, [1] = 4}, {[0] = 1, [1] = 2}}, saveInitPoint = true,"
      " onDataLoaded = function() end");
  ASSERT_NE(icons, nullptr);
  LodIconSet* mesh = MeshOf(*icons);
  ASSERT_NE(mesh, nullptr);
  // The builds are counted from here because showing the set has already built the mesh.
  const int32_t builds = mesh->rebuildIndex;
  log_.Clear();
  // The lists pair up by position: point 1 gets kind 2, and 5 has no partner in the second list.
  // That entry is logged with its zero-based index 4 and skipped, while the first still takes
  // effect. The whole call rebuilds the mesh once.
  Run("World.ActiveIconSetByPropList(7, {1, 5}, {2})");
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{"Missing point: 1 >= 1 index:4 iconCount:3\n"});
  EXPECT_EQ(PointsOf(*icons), (Points{{2, 1000, 2000}, {1, 3000, 4000}, {0, 5000, 6000}}));
  EXPECT_EQ(mesh->rebuildIndex, builds + 1);

  // Point numbers count from 1. Point 2 goes from kind 1 to 2 and point 3 from kind 0 to 1.
  Run("World.ActiveIconSetList(7, 4, {2, 3})");
  EXPECT_EQ(PointsOf(*icons), (Points{{2, 1000, 2000}, {2, 3000, 4000}, {1, 5000, 6000}}));
  // Two quads and a triangle again make 11 vertices, so the size alone would not show the change;
  // the build count does.
  EXPECT_EQ(MeshDataOf(*icons)->GetVertices().size(), 11U);
  EXPECT_EQ(mesh->rebuildIndex, builds + 2);

  // Undoes both calls above, the kinds set by list as well as the activations, from the points
  // kept by saveInitPoint.
  Run("World.ResetActiveIconSet(7)");
  EXPECT_EQ(PointsOf(*icons), (Points{{0, 1000, 2000}, {1, 3000, 4000}, {0, 5000, 6000}}));
  EXPECT_EQ(mesh->rebuildIndex, builds + 3);
  EXPECT_EQ(icons->GetGroupId(1), 4);
  log_.Clear();
  // Kind 2 is not in the group table, so it answers 0 and warns.
  EXPECT_EQ(icons->GetGroupId(2), 0);
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{"Not found groupId by propId:2\n"});
}

TEST_F(WorldIconSetMeshTest, InitialKindsSurviveAResetWhole) {
  const auto icons = Add("data/icons/wide.json",
                         "usIndex = {{}, {}}, saveInitPoint = true, onDataLoaded = function() end");
  ASSERT_NE(icons, nullptr);
  ASSERT_TRUE(StepUntil([&icons] { return icons->IsDataLoaded(); }));
  // Overwrites both kinds, so the reset has to bring them back from the saved copy. Kept in a
  // narrower type they would come back changed: 300 as 44 in 8 bits, 70000 as 4464 in 16.
  icons->ChangePointByPropList({1, 2}, {5, 6});
  icons->ResetAllPoints();
  EXPECT_EQ(PointsOf(*icons), (Points{{300, 1, 2}, {70000, 3, 4}}));
}

TEST_F(WorldIconSetMeshTest, ABrokenDataFileOrTemplateLeavesTheSetWithoutAMesh) {
  struct Case {
    const char* dataFile;
    std::string line;
    bool loaded;
  };
  // The first three files fail while the data is read, so the set never counts as loaded. The last
  // three have good points and fail only at the mesh template, after the data is in. A kind with 3
  // vertices allows the triangle indices 0 to 2, and indices come in threes, so both index 3 and a
  // count of 4 are refused.
  const Case cases[] = {
      {"data/icons/shortuv.json",
       "== Load Data file, err:kind 1 has 2 texture coordinates for 3 vertices\n", false},
      {"data/icons/outside.json",
       "== Load Data file, err:kind 1 has the triangle index 3 outside its 3 vertices\n", false},
      {"data/icons/partial.json",
       "== Load Data file, err:kind 1 has 4 triangle indices, not whole triangles\n", false},
      {"data/icons/nomesh.json", "Load faild. found iconsetMesh prefab!", true},
      {"data/icons/unsafe.json", "../Flags.prefab", true},
      {"data/icons/plain.json", "Load IconSet failed.", true},
  };
  ZoomTo(3);
  for (const Case& c : cases) {
    World::ResetStatics();
    log_.Clear();
    const auto icons = Add(c.dataFile);
    ASSERT_NE(icons, nullptr) << c.dataFile;
    Run("World.ActiveIconsSet(7, true)");
    // A fixed number of frames, since a set that fails gives nothing to wait for.
    StepFrames(15);
    EXPECT_EQ(icons->IsDataLoaded(), c.loaded) << c.dataFile;
    // A child without the component also counts as no mesh here, so the log line below is what
    // shows the reason.
    EXPECT_EQ(MeshOf(*icons), nullptr) << c.dataFile;
    EXPECT_GE(log_.CountContaining(c.line), 1) << c.dataFile;
  }
}

TEST_F(WorldIconSetMeshTest, SavePointsWritesThePointsInTheDocumentsFolderOnly) {
  const auto icons = Add(kIconMeshData, "onDataLoaded = function() end");
  ASSERT_NE(icons, nullptr);
  ASSERT_TRUE(StepUntil([&icons] { return icons->IsDataLoaded(); }));
  namespace fs = std::filesystem;
  const fs::path documents = orvessa::KResourceModule::DocumentResourcesPathWithoutFileProtocol();
  // Looks through subfolders too, so a file that landed deeper in the folder is counted. A folder
  // that does not exist yet counts as empty.
  const auto saved = [&documents] {
    std::vector<fs::path> files;
    if (!fs::exists(documents)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(documents)) {
      if (entry.path().filename().string().rfind("iconset_", 0) == 0) files.push_back(entry);
    }
    return files;
  };
  // Separators of both kinds, a space, a dot and bytes outside ASCII are each refused with one log
  // line. The name accepted further down has only letters, digits, a hyphen and an underscore.
  for (const char* prefix : {"../up", "a/b", "a b", "x.txt", "\xc3\xa9", "..\\win"}) {
    log_.Clear();
    icons->SavePoints(prefix);
    EXPECT_EQ(log_.CountContaining("ProceduralIcons.SavePoints: the prefix"), 1) << prefix;
  }
  EXPECT_TRUE(saved().empty());

  log_.Clear();
  icons->SavePoints("run-1_A");
  const std::vector<fs::path> files = saved();
  ASSERT_EQ(files.size(), 1U);
  const std::string name = files[0].filename().string();
  EXPECT_TRUE(fs::equivalent(files[0].parent_path(), documents));
  // The ending "_run-1_A.txt" is 12 characters long; the given text stands at the end of the name,
  // after "iconset_" and whatever follows it.
  EXPECT_EQ(name.substr(name.size() - 12), "_run-1_A.txt");
  // Binary mode keeps the line ends as they were written, so the comparison below is byte for
  // byte.
  std::ifstream in(files[0], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The file opens with the UTF-8 byte order mark. Each point is a line of its own, with a comma
  // after every value, the last included.
  EXPECT_EQ(text.str(),
            "\xEF\xBB\xBF"
            "0,1000,2000,\n1,3000,4000,\n0,5000,6000,\n");
  EXPECT_EQ(log_.CountContaining("Saved "), 1);
  EXPECT_EQ(log_.CountContaining(name + "\n"), 1);
}

}  // namespace
