#include "resources/cache/ClonePoolHelper.h"

#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "resources/ResourcesSubsystem.h"
#include "support/PlayerFixture.h"

namespace {

using engine::SceneObject;
using orvessa::ClonePoolHelper;

class ClonePoolHelperTest : public testing_support::PlayerFixture {
 protected:
  ClonePoolHelperTest() {
    orvessa::RegisterResourcesSubsystem();
    helper_ = SceneObject::Create("Grid")->AddComponent<ClonePoolHelper>();
    cell_ = SceneObject::Create("Cell");
    parent_ = SceneObject::Create("Row");
    parent_->GetTransform()->SetLocalPosition({10, 0, 0});
  }

  ClonePoolHelper* helper_;
  SceneObject* cell_;
  SceneObject* parent_;
};

TEST_F(ClonePoolHelperTest, AReturnedCloneIsReusedUnderTheNewParentWithoutActivation) {
  SceneObject* root = SceneObject::Create("Idle");
  root->SetActive(false);
  helper_->cacheRoot = root->GetTransform();

  SceneObject* clone = helper_->CloneElement(cell_, parent_->GetTransform());
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, cell_);
  EXPECT_EQ(clone->GetName(), "Cell");  // the template's exact name
  EXPECT_EQ(clone->GetTransform()->GetParent(), parent_->GetTransform());
  EXPECT_EQ(clone->GetTransform()->LocalPosition(), cell_->GetTransform()->LocalPosition());

  clone->SetActive(false);
  helper_->RetrunElement(clone);
  EXPECT_EQ(clone->GetTransform()->GetParent(), root->GetTransform());

  SceneObject* other = SceneObject::Create("Column");
  EXPECT_EQ(helper_->CloneElement(cell_, other->GetTransform()), clone);
  EXPECT_EQ(clone->GetTransform()->GetParent(), other->GetTransform());
  EXPECT_FALSE(clone->ActiveSelf());
  // The stack is empty again: the next request clones.
  EXPECT_NE(helper_->CloneElement(cell_, other->GetTransform()), clone);

  // A clone destroyed while it waited is never handed out.
  helper_->RetrunElement(clone);
  engine::DestroyImmediate(clone);
  SceneObject* fresh = helper_->CloneElement(cell_, other->GetTransform());
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsAlive());
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(ClonePoolHelperTest, WithoutACacheRootAReturnIsRefusedWithAWarning) {
  SceneObject* clone = helper_->CloneElement(cell_, parent_->GetTransform());
  helper_->RetrunElement(clone);
  EXPECT_TRUE(log_.Contains("Not found cache root transform!\n"));
  EXPECT_EQ(clone->GetTransform()->GetParent(), parent_->GetTransform());
  EXPECT_NE(helper_->CloneElement(cell_, parent_->GetTransform()), clone);  // nothing kept
}

}  // namespace
