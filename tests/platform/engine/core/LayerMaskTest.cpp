/*
 * Checks the mapping between layer names and numbers, which is static and so is reset after each
 * test.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/LayerMask.h"
#include "support/LogCapture.h"

using engine::LayerMask;

namespace {

class LayerMaskTest : public testing::Test {
 protected:
  ~LayerMaskTest() override { LayerMask::Reset(); }
  testing_support::LogCapture log_;
};

TEST_F(LayerMaskTest, BuiltInAndNamedLayers) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Cached No Draw"), -1);
  LayerMask::SetLayerName(8, "Cached No Draw");
  EXPECT_EQ(LayerMask::NameToLayer("Cached No Draw"), 8);
  EXPECT_EQ(LayerMask::LayerToName(8), "Cached No Draw");
  // Bits 5 and 8 give 32 + 256 = 288. The unknown name adds no bit.
  EXPECT_EQ(LayerMask::GetMask({"UI", "Cached No Draw", "Nowhere"}), (1 << 5) | (1 << 8));
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST_F(LayerMaskTest, OutOfRangeLayersAreRefused) {
  LayerMask::SetLayerName(32, "Beyond");
  LayerMask::SetLayerName(-1, "Below");
  EXPECT_EQ(LayerMask::NameToLayer("Beyond"), -1);
  // One error for each refused call. Layer 32 is already out of range, as the valid ones are 0 to
  // 31.
  EXPECT_EQ(log_.Errors().size(), 2u);
}

}  // namespace
