#include "marches/TroopsOPEventArgs.h"

#include <gtest/gtest.h>

#include "support/PlayerFixture.h"

namespace {

using TroopsOPEventArgsText = testing_support::PlayerFixture;

// The text form writes the record's five fields as a warning and gives the type name.
TEST_F(TroopsOPEventArgsText, WritesTheFieldsAsAWarningAndGivesTheTypeName) {
  const orvessa::TroopsOPEventArgs args(12, 3, {1, 0, 2}, {3, 0, 4});
  EXPECT_EQ(orvessa::ToString(args), "TroopsOPEventArgs");
  ASSERT_EQ(log_.Warnings().size(), 1u);
  const std::string expected = "~~ TroopsOPEventArgs sp:" + args.sp.ToString() +
                               ", ep:" + args.ep.ToString() + ", troopsID:0, elemID:12, elemType:3";
  EXPECT_EQ(log_.Warnings().front(), expected);
}

}  // namespace
