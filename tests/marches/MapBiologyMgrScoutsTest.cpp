// The facade over scouts the march manager sends: scripts find them by id and by kind, but a
// scout has no scene object of its kind through the facade.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ScoutFixture.h"
#include "marches/MapBiologyMgr.h"
#include "marches/ScoutItem.h"

namespace {

using orvessa::MapBiologyMgr;

class MapBiologyMgrScoutsTest : public scouts_test::ScoutFixture {};

TEST_F(MapBiologyMgrScoutsTest, AScoutIsFoundByIdAndAsKindThreeOnly) {
  ASSERT_TRUE(packed_);
  const std::shared_ptr<orvessa::ScoutItem> scout = SendReady(201, "{speed = 120}");
  ASSERT_NE(scout, nullptr);
  EXPECT_EQ(MapBiologyMgr::GetMapBiologyById(201), scout);
  EXPECT_EQ(MapBiologyMgr::GetMapBiology(201, 3), scout);
  struct Case {
    const char* expression;
    bool holds;
  };
  const Case cases[] = {
      {"MapBiologyMgr.GetMapBiologyById(201) ~= nil", true},
      {"MapBiologyMgr.GetMapBiology(201, 3) ~= nil", true},
      {"MapBiologyMgr.GetMapBiology(201, 0) == nil", true},
      {"MapBiologyMgr.GetMapBiologyObject(201, 3) == nil", true},
      {"MapBiologyMgr.GetSpeed(201) == 120", true},
      {"MapBiologyMgr.GetMapBiologyWorldPosition(201, 3).x == 0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(Run(std::string("return ") + c.expression)[0].AsBool(), c.holds);
  }
}

}  // namespace
