/*
 * Checks how sorting orders spread from a window's canvas to the targets of its helper. Windows
 * come from JSON templates through Open(), and enabling the copy already applies the offsets once;
 * after that a test changes the canvas order itself and must call Refresh() for the targets to
 * follow. Targets marked _useCanvas are ordered through a canvas on the target, the others through
 * the renderers at and below it. SetChildrenLayer() walks the same target list to set layers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "ui/layers/LayerTemplateFixture.h"
#include "ui/layers/UISortOrderHelper.h"

namespace orvessa_testing {
namespace {

using engine::ui::Canvas;
using orvessa::UISortOrderHelper;
using ::testing::IsEmpty;

using UISortOrderHelperTest = LayerTemplateFixture;

// A window at order 8 whose helper keeps an inner panel one order above it through a canvas
// of its own and an effect two above it through its renderers, one of them inactive.
const char* const kWindow = R"({"name": "Win", "components": [
    {"type": "Canvas", "fields": {"sortingOrder": 8, "overrideSorting": true}},
    {"type": "UISortOrderHelper", "fields": {"_targets": [
       {"_useCanvas": true, "_target": {"ref": "Panel"}, "_offsetOrder": 1},
       {"_target": {"ref": "Fx"}, "_offsetOrder": 2}]}}],
  "children": [
    {"name": "Panel"},
    {"name": "Fx", "components": [{"type": "SpriteRenderer"}], "children": [
       {"name": "Spark", "active": false, "components": [{"type": "MeshRenderer"}]}]},
    {"name": "Later", "components": [{"type": "SpriteRenderer"}]}]})";

// Returns -1 after recording a failure when the object or its canvas is missing, so the caller's
// comparison fails too instead of dereferencing null.
int CanvasOrder(engine::SceneObject* object) {
  auto* canvas = object ? object->GetComponent<Canvas>() : nullptr;
  EXPECT_NE(canvas, nullptr);
  return canvas ? canvas->GetSortingOrder() : -1;
}

TEST_F(UISortOrderHelperTest, OffsetsSitAboveTheWindowsOrderAndFollowItWhenItIsRenumbered) {
  engine::SceneObject* window = Open(kWindow);
  ASSERT_NE(window, nullptr);
  engine::SceneObject* panel = Child(*window, "Panel");
  auto* sprite = Child(*window, "Fx")->GetComponent<engine::SpriteRenderer>();
  auto* spark = Child(*window, "Fx/Spark")->GetComponent<engine::MeshRenderer>();

  // Enabling the copy applied the offsets.
  EXPECT_EQ(CanvasOrder(panel), 9);
  // The template gives Panel no canvas, so the helper has added this one and switched its override
  // sorting on.
  EXPECT_TRUE(panel->GetComponent<Canvas>()->GetOverrideSorting());
  EXPECT_EQ(sprite->GetSortingOrder(), 10);
  EXPECT_EQ(spark->GetSortingOrder(), 10);

  // The stack renumbers the window from 8 to 4 and refreshes the helper.
  window->GetComponent<Canvas>()->SetSortingOrder(4);
  window->GetComponent<UISortOrderHelper>()->Refresh();
  EXPECT_EQ(CanvasOrder(panel), 5);
  EXPECT_EQ(sprite->GetSortingOrder(), 6);
  EXPECT_EQ(spark->GetSortingOrder(), 6);
  // The second pass reuses the canvas added by the first instead of adding another.
  EXPECT_EQ(panel->GetComponents<Canvas>().size(), 1u);

  // The layer pass reaches every target's descendants, inactive ones included.
  window->GetComponent<UISortOrderHelper>()->SetChildrenLayer(8);
  EXPECT_EQ(panel->GetLayer(), 8);
  EXPECT_EQ(Child(*window, "Fx/Spark")->GetLayer(), 8);
  // Later is a child of the window but not in _targets, so the pass leaves it on layer 0.
  EXPECT_EQ(Child(*window, "Later")->GetLayer(), 0);
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

TEST_F(UISortOrderHelperTest, ASecondCopyOfTheWindowOrdersItsOwnParts) {
  engine::SceneObject* first = Open(kWindow);
  ASSERT_NE(first, nullptr);
  engine::SceneObject* second = Copy(first);
  ASSERT_NE(second, nullptr);
  // An order of 20 gives the second copy's parts 21 and 22. The first window's panel stays at 8 +
  // 1 = 9, which shows that the copied targets point at the copy's own parts.
  second->GetComponent<Canvas>()->SetSortingOrder(20);
  second->GetComponent<UISortOrderHelper>()->Refresh();
  EXPECT_EQ(CanvasOrder(Child(*first, "Panel")), 9);
  EXPECT_EQ(CanvasOrder(Child(*second, "Panel")), 21);
  EXPECT_EQ(Child(*second, "Fx")->GetComponent<engine::SpriteRenderer>()->GetSortingOrder(), 22);
}

TEST_F(UISortOrderHelperTest, TheFirstEntryWithoutATargetEndsTheOrderAndTheLayerPasses) {
  engine::SceneObject* window = Open(kWindow);
  ASSERT_NE(window, nullptr);
  auto* helper = window->GetComponent<UISortOrderHelper>();
  engine::SceneObject* later = Child(*window, "Later");
  // The list becomes Panel, a dead reference and Later. With the window at 12 Panel gets 13, but
  // the pass stops at the dead entry, so Later keeps 0 instead of getting 12 + 3 = 15.
  engine::DestroyImmediate(Child(*window, "Fx"));
  helper->_targets.push_back({false, engine::Ref<engine::SceneObject>(later), 3});

  window->GetComponent<Canvas>()->SetSortingOrder(12);
  helper->Refresh();
  EXPECT_EQ(CanvasOrder(Child(*window, "Panel")), 13);
  EXPECT_EQ(later->GetComponent<engine::SpriteRenderer>()->GetSortingOrder(), 0);

  helper->SetChildrenLayer(8);
  EXPECT_EQ(Child(*window, "Panel")->GetLayer(), 8);
  EXPECT_EQ(later->GetLayer(), 0);
}

TEST_F(UISortOrderHelperTest, AHelperBelowTheWindowUsesTheNearestCanvasAboveAndNoneDoesNothing) {
  engine::SceneObject* window = Open(R"({"name": "Win", "components": [
      {"type": "Canvas", "fields": {"sortingOrder": 16, "overrideSorting": true}}],
    "children": [{"name": "Part", "components": [
      {"type": "UISortOrderHelper", "fields": {"_targets": [
         {"_useCanvas": true, "_target": {"ref": "Part/Badge"}, "_offsetOrder": 3}]}}],
      "children": [{"name": "Badge"}]}]})");
  ASSERT_NE(window, nullptr);
  // Part has no canvas, so the base is the 16 of Win above it: 16 + 3 = 19.
  EXPECT_EQ(CanvasOrder(Child(*window, "Part/Badge")), 19);

  engine::SceneObject* bare = Open(R"({"name": "Bare", "components": [
      {"type": "UISortOrderHelper", "fields": {"_targets": [
         {"_useCanvas": true, "_target": {"ref": "Badge"}, "_offsetOrder": 1}]}}],
    "children": [{"name": "Badge"}]})");
  ASSERT_NE(bare, nullptr);
  // With no canvas at or above the helper there is no base order, so not even the canvas that
  // _useCanvas asks for is added.
  EXPECT_EQ(Child(*bare, "Badge")->GetComponent<Canvas>(), nullptr);
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

}  // namespace
}  // namespace orvessa_testing
