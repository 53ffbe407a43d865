/*
 * Checks how the day-and-night manager moves its time-point index and night flag, leaving the
 * lighting itself aside. The fixture builds a four-entry manager from scene text, and a frame must
 * pass before its index settles at 0. The table test then sends moves through scripts and reads
 * the same instance back in C++, while the captured log shows which moves were refused.
 */
#include "overlays/DaynightMgr.h"

#include <string>

#include <gtest/gtest.h>

#include "camera/CameraRigScene.h"
#include "core/lua/ScriptFixture.h"

namespace {

using orvessa::DaynightMgr;

// Four time points: two days, then two nights.
class DaynightMgrTest : public orvessa_testing::ScriptFixture {
 protected:
  DaynightMgrTest() {
    camera_test::InstantiateText("Daynight", R"({"format": 1, "root": {"name": "Daynight",
      "components": [{"type": "DaynightMgr", "fields": {"_defines": [
        {"ambient": [0.5, 0.5, 0.5], "intensity": 1.2, "duration": 2, "night": false},
        {"night": false}, {"night": true}, {"night": true}]}}]}})");
  }
};

TEST_F(DaynightMgrTest, TimePointsWrapAroundTheTableAndSwitchNightByTheirFlags) {
  DaynightMgr* daynight = DaynightMgr::Instance();
  ASSERT_NE(daynight, nullptr);
  EXPECT_EQ(daynight->Current(), 12) << "before the start step";
  Step();
  ASSERT_EQ(daynight->TimePointCount(), 4);
  EXPECT_EQ(daynight->Current(), 0);

  struct Case {
    const char* chunk;
    int current;
    bool night;
    bool warned;
  };
  // Rows run in order on one manager, each starting from the index the row above left: 3 plus 1
  // wraps to 0, 5 wraps to 1, and the refused -1 leaves 1. InitTimePoint(-2) also leaves the index
  // alone, but without a warning.
  const Case cases[] = {
      {"DaynightMgr.Instance:ChangeTimePoint(-1)", 3, true, false},
      {"DaynightMgr.Instance:ChangeTimePoint(1)", 0, false, false},
      {"DaynightMgr.Instance:SetTimePoint(5)", 1, false, false},
      {"DaynightMgr.Instance:SetTimePoint(-1)", 1, false, true},
      {"DaynightMgr.Instance:SetTimePoint(2)", 2, true, false},
      {"DaynightMgr.Instance:ChangeTimePoint(1)", 3, true, false},
      {"DaynightMgr.Instance:InitTimePoint(4)", 0, false, false},
      {"DaynightMgr.Instance:InitTimePoint(-2)", 0, false, false},
      {"DaynightMgr.Instance:InitTimePoint(6)", 2, true, false},
      {"DaynightMgr.Instance.Current = 5", 1, true, false},  // the index only: night stays
  };
  for (const Case& c : cases) {
    // Cleared per row, or the warning from SetTimePoint(-1) would count against later rows.
    log_.Clear();
    Run(c.chunk);
    EXPECT_EQ(daynight->Current(), c.current) << c.chunk;
    EXPECT_EQ(daynight->IsDrak(), c.night) << c.chunk;
    EXPECT_EQ(log_.Contains("编辑序号超出范围。"), c.warned) << c.chunk;
  }
  const auto results = Run("return DaynightMgr.Instance.Current, DaynightMgr.Instance.IsDrak");
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_TRUE(results[1].AsBool());
}

TEST_F(DaynightMgrTest, AnEmptyTableRefusesEveryMoveWithoutFailing) {
  engine::SceneObject* object =
      camera_test::InstantiateText("Empty", R"({"format": 1, "root": {"name": "Empty",
    "components": [{"type": "DaynightMgr"}]}})");
  Step();
  ASSERT_NE(object, nullptr);
  // Taken from the object because the fixture's four-entry manager exists here too.
  DaynightMgr* empty = object->GetComponent<DaynightMgr>();
  ASSERT_NE(empty, nullptr);
  empty->SetTimePoint(3);
  empty->ChangeTimePoint(1);
  empty->InitTimePoint(1);
  empty->SetCurrent(7);
  EXPECT_EQ(empty->Current(), 0);
  EXPECT_FALSE(empty->IsDrak());
  // Four calls, two warnings: the other two leave the index at 0 silently.
  EXPECT_EQ(log_.CountContaining("编辑序号超出范围。"), 2);
}

}  // namespace
