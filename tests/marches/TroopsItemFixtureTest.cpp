// The shared march fixture builds a ready march.
#include <gtest/gtest.h>

#include "TroopsItemFixture.h"

namespace troops_item_test {

TEST_F(TroopsItemFixture, BuildsAReadyMarchWithOneUnitPerRecord) {
  auto march = MakeReadyMarch(7, MakeTroopsData(7, 4), {{0, 0, 0}, {1, 0, 0, 11, 10}});
  EXPECT_TRUE(march->ReadyState());
  EXPECT_EQ(march->troopsUnits.size(), 2u);
  EXPECT_EQ(march->troopsData()->id, 7);
}

}  // namespace troops_item_test
