#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "overlays/FogFixture.h"
#include "overlays/FogMgr.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using orvessa::FogMgr;
using orvessa::FogMgrAccess;

// A started fog over the default map (cells of 18 world units, 3000 map units) with cells (2, 0)
// and (0, 1) open.
class FogMgrDiagnosticsTest : public fog_testing::FogFixture {
 protected:
  FogMgrDiagnosticsTest() {
    fog_ = MakeFog();
    Run("FogMgr.FogOn(0)");
    Step();
    Run("FogMgr.FogFromServer(FogInfoType.Unlocked, {2, 400})");
  }

  FogMgr* fog_ = nullptr;
};

TEST_F(FogMgrDiagnosticsTest, EnableFogSetsTheFlagAndSwitchesTheFogObject) {
  engine::SceneObject* object = fog_->GetSceneObject();
  for (const bool on : {false, true, false}) {
    Run(std::string("FogMgr.EnableFog(") + (on ? "true" : "false") + ")");
    EXPECT_EQ(FogMgr::isFogOpen, on);
    EXPECT_EQ(object->ActiveSelf(), on);
  }
  // Without the fog's object only the flag changes.
  engine::DestroyImmediate(object);
  FogMgr::EnableFog(true);
  EXPECT_TRUE(FogMgr::isFogOpen);
}

TEST_F(FogMgrDiagnosticsTest, DebugShowDrawsTheClampedCellsOnlyAtLevelThree) {
  struct Case {
    int level;
    const char* chunk;
    const char* picture;  // "" when nothing is written
  };
  const Case cases[] = {
      {2, "FogMgr.Instance:DebugShow(0, 0, 1)", ""},
      {3, "FogMgr.Instance:DebugShow(0, 0, 1)", "-- FogUnlock: 0,0 \nXX\nOX\n"},
      // Map coordinates 6500 lie in cell 2: its row and the next, the cells on both sides.
      {3, "FogMgr.Instance:DebugShow(6500, 0, 1)", "-- FogUnlock: 6500,0 \nXOX\nXXX\n"},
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
  FogMgrAccess::SetTempCount(*fog_, 1, 3);
  struct Case {
    const char* chunk;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {"FogMgr.Instance:ShowFogInfo(Vector3.New(5, 0, 5))",
       {"--FogInfo Pos:(833, 833, 0)\n", "-- State fogIdx:0|833,833 inFog:True tmpFog:0\n"}},
      // Fogged by its bit while cleared for a while: the count shows beside it.
      {"FogMgr.Instance:ShowFogInfo(Vector3.New(35, 0, 5))",
       {"--FogInfo Pos:(5833, 833, 0)\n", "-- State fogIdx:1|5833,833 inFog:True tmpFog:3\n"}},
      {"FogMgr.Instance:ShowFogInfo(Vector3.New(40, 0, 5))",
       {"--FogInfo Pos:(6666, 833, 0)\n", "-- State fogIdx:2|6666,833 inFog:False tmpFog:0\n"}},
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
