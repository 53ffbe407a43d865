/*
 * Checks that LayerUtil turns layer names into numbers on first use and that a layer set on a
 * transform reaches the whole tree below it. Names are kept by engine::LayerMask, the resolved
 * numbers and the inited flag in static members of LayerUtil, so the fixture prepares both before
 * a test and resets both after it.
 */
#include <gtest/gtest.h>

#include "core/settings/LayerUtil.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/SceneObject.h"
#include "support/PlayerFixture.h"

using engine::SceneObject;
using orvessa::LayerUtil;

namespace {

class LayerUtilTest : public testing_support::PlayerFixture {
 protected:
  LayerUtilTest() {
    engine::LayerMask::SetLayerName(8, "Cached No Draw");
    engine::LayerMask::SetLayerName(9, "Trees");
    // Makes the next use resolve the names set above instead of keeping numbers from an earlier
    // test.
    LayerUtil::inited = false;
  }
  ~LayerUtilTest() override {
    engine::LayerMask::Reset();
    LayerUtil::inited = false;
  }
};

TEST_F(LayerUtilTest, ResolvesNamesOnFirstUse) {
  SceneObject* object = SceneObject::Create("tree");
  object->SetLayer(9);
  EXPECT_FALSE(LayerUtil::inited);  // not resolved yet
  EXPECT_TRUE(LayerUtil::IsLayer(object, 9));
  EXPECT_TRUE(LayerUtil::inited);
  EXPECT_EQ(LayerUtil::LayerTrees, 9);
  EXPECT_EQ(LayerUtil::LayerNoDraw, 8);
  EXPECT_EQ(LayerUtil::LayerDefault, 0);
  EXPECT_EQ(LayerUtil::LayerUnit, -1);  // no layer of that name in this project
}

TEST_F(LayerUtilTest, SetAllLayerReachesEveryDescendant) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* child = SceneObject::Create("child");
  SceneObject* grand = SceneObject::Create("grand");
  child->GetTransform()->SetParent(root->GetTransform());
  grand->GetTransform()->SetParent(child->GetTransform());
  // An inactive object must be reached like the active ones.
  grand->SetActive(false);
  LayerUtil::SetAllLayer(root->GetTransform(), 8);
  for (SceneObject* object : {root, child, grand}) EXPECT_EQ(object->GetLayer(), 8);
  EXPECT_EQ(LayerUtil::GetLayer(grand->GetTransform()), 8);

  LayerUtil::SetAllLayer(root->GetTransform(), LayerUtil::LayerUnit);  // -1: refused
  EXPECT_EQ(root->GetLayer(), 8);
  EXPECT_EQ(log_.Errors().size(), 1u);
}

}  // namespace
