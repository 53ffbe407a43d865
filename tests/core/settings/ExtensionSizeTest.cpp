/*
 * Checks that setting one side of a rectangle leaves the other side alone, using a child that is
 * fixed in width but stretched in height. On the stretched axis the size is the parent's side plus
 * the size delta, so the setter has to work out the delta from the wanted size.
 */
#include <gtest/gtest.h>

#include "core/settings/CorvaneExtensions.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "support/PlayerFixture.h"

namespace {

using engine::ui::RectTransform;
using orvessa::CorvaneExtensions;

// A 300 x 100 rectangle holding a child stretched across its whole height, 40 wide.
class ExtensionSize : public testing_support::PlayerFixture {
 protected:
  ExtensionSize() {
    RectTransform* parent = engine::SceneObject::Create("Panel")->AddComponent<RectTransform>();
    parent->SetSizeDelta({300.0f, 100.0f});
    engine::SceneObject* child = engine::SceneObject::Create("Bar");
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    rect_ = child->AddComponent<RectTransform>();
    rect_->SetAnchorMin({0.5f, 0.0f});
    rect_->SetAnchorMax({0.5f, 1.0f});
    // The height comes out as 100 - 10 = 90; the width is a plain 40, because both x anchors are
    // 0.5.
    rect_->SetSizeDelta({40.0f, -10.0f});
  }

  RectTransform* rect_ = nullptr;
};

TEST_F(ExtensionSize, SetWidthKeepsTheHeight) {
  CorvaneExtensions::SetWidth(rect_, 120.0f);
  EXPECT_FLOAT_EQ(rect_->GetRectSize().x, 120.0f);
  EXPECT_FLOAT_EQ(rect_->GetRectSize().y, 90.0f);
}

TEST_F(ExtensionSize, SetHeightKeepsTheWidth) {
  CorvaneExtensions::SetHeight(rect_, 60.0f);
  EXPECT_FLOAT_EQ(rect_->GetRectSize().x, 40.0f);
  EXPECT_FLOAT_EQ(rect_->GetRectSize().y, 60.0f);
  // 60 wanted minus the parent's 100 gives -40.
  EXPECT_FLOAT_EQ(rect_->GetSizeDelta().y, -40.0f) << "the stretched axis keeps its anchors";
}

TEST_F(ExtensionSize, NoRectangleIsAnErrorWithoutEffect) {
  CorvaneExtensions::SetWidth(nullptr, 1.0f);
  CorvaneExtensions::SetHeight(nullptr, 1.0f);
  // One error line per call.
  EXPECT_EQ(log_.Errors().size(), 2u);
}

}  // namespace
