#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraRigScene.h"
#include "core/lua/ScriptFixture.h"
#include "overlays/FogMgr.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using orvessa::FogMgr;

// A fog of 10-unit cells over the default 40 × 40-tile map (720 cells a side), the first two
// cells of row 0 fogged.
class FogMgrDiagnosticsTest : public orvessa_testing::ScriptFixture {
 protected:
  FogMgrDiagnosticsTest() {
    fog_ = camera_test::InstantiateText("Fog", R"({"format": 1, "root": {"name": "Fog",
      "components": [{"type": "FogMgr", "fields": {"_cellSize": 10,
        "_fogCells": [[0, 0], [1, 0]]}}]}})");
  }
  ~FogMgrDiagnosticsTest() override {
    FogMgr::isFogOpen = false;
    FogMgr::FogDebug = 0;
  }

  engine::SceneObject* fog_ = nullptr;
};

TEST_F(FogMgrDiagnosticsTest, EnableFogSetsTheFlagAndSwitchesTheFogObject) {
  ASSERT_NE(fog_, nullptr);
  for (const bool on : {true, false, true}) {
    Run(std::string("FogMgr.EnableFog(") + (on ? "true" : "false") + ")");
    EXPECT_EQ(FogMgr::isFogOpen, on);
    EXPECT_EQ(fog_->ActiveSelf(), on);
  }
  // Without the fog's object only the flag changes.
  engine::DestroyImmediate(fog_);
  FogMgr::EnableFog(false);
  EXPECT_FALSE(FogMgr::isFogOpen);
}

TEST_F(FogMgrDiagnosticsTest, DebugShowDrawsTheClampedCellsOnlyAtLevelThree) {
  struct Case {
    int level;
    const char* chunk;
    const char* picture;  // "" when nothing is written
  };
  const Case cases[] = {
      {2, "FogMgr.Instance:DebugShow(0, 0, 1)", ""},
      {3, "FogMgr.Instance:DebugShow(0, 0, 1)", "-- FogUnlock: 0,0 \nXX\nOO\n"},
      // Map coordinates 3400 lie 20.4 units in: cell 2, its row and the cells on both sides.
      {3, "FogMgr.Instance:DebugShow(3400, 0, 1)", "-- FogUnlock: 3400,0 \nXOO\nOOO\n"},
      {4, "FogMgr.Instance:DebugShow(0, 0, 0)", "-- FogUnlock: 0,0 \nX\n"},
  };
  for (const Case& c : cases) {
    FogMgr::FogDebug = c.level;
    log_.Clear();
    Run(c.chunk);
    if (*c.picture == '\0') {
      EXPECT_FALSE(log_.Contains("-- FogUnlock")) << c.chunk;
    } else {
      EXPECT_TRUE(log_.Contains(c.picture)) << c.chunk;
    }
  }
}

TEST_F(FogMgrDiagnosticsTest, ShowFogInfoNamesTheCoordinateAndTheCellStateInTheHomeBlock) {
  struct Case {
    const char* chunk;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {"FogMgr.Instance:ShowFogInfo(Vector3.New(5, 0, 5))",
       {"--FogInfo Pos:(833, 833, 0)\n", "-- State fogIdx:0|833,833 inFog:True tmpFog:0\n"}},
      {"FogMgr.Instance:ShowFogInfo(Vector3.New(35, 0, 5))",
       {"--FogInfo Pos:(5833, 833, 0)\n", "-- State fogIdx:3|5833,833 inFog:False tmpFog:0\n"}},
      // 7205 units lie in the second block along x: no cell state.
      {"FogMgr.Instance:ShowFogInfo(Vector3.New(7205, 0, 5))", {"--FogInfo Pos:(833, 833, 1)\n"}},
  };
  for (const Case& c : cases) {
    log_.Clear();
    Run(c.chunk);
    EXPECT_EQ(log_.Warnings(), c.warnings) << c.chunk;
  }
}

}  // namespace
