/*
 * Loads a three-level block from template text and checks which draw order its renderers sort by.
 * One static lookup finds the outermost group at or above a renderer; the other gives that group's
 * order, or the renderer's own when no group encloses it. The steps share one hierarchy and must
 * run in order, because the final reparenting changes the answers.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/DrawOrderGroup.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "support/PlayerFixture.h"

namespace {

using engine::DrawOrderGroup;
using engine::MeshRenderer;
using engine::SceneObject;

class DrawOrderGroupTest : public testing_support::PlayerFixture {};

// A block of two parts in a group, a part of it in a group of its own, and a loose renderer: the
// whole hierarchy sorts by the outermost group's order, whatever its parts carry.
TEST_F(DrawOrderGroupTest, AHierarchySortsByItsOutermostGroup) {
  SceneObject* block = engine::TemplateFormat::Load("block", R"({"format": 1, "root": {
      "name": "Block", "components": [
        {"type": "DrawOrderGroup", "fields": {"sortingOrder": 3}},
        {"type": "MeshRenderer", "fields": {"sortingOrder": 7}}],
      "children": [{"name": "Shadow", "components": [{"type": "MeshRenderer"}],
        "children": [{"name": "Edge", "components": [
          {"type": "DrawOrderGroup", "fields": {"sortingOrder": -4}},
          {"type": "MeshRenderer", "fields": {"sortingOrder": 2}}]}]}]}})",
                                                    {});
  ASSERT_NE(block, nullptr);
  auto* group = block->GetComponent<DrawOrderGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetSortingOrder(), 3);
  auto* own = block->GetComponent<MeshRenderer>();
  SceneObject* shadow = block->GetTransform()->GetChild(0)->GetSceneObject();
  SceneObject* edge = shadow->GetTransform()->GetChild(0)->GetSceneObject();
  SceneObject* loose = SceneObject::Create("Loose");
  auto* looseRenderer = loose->AddComponent<MeshRenderer>();
  looseRenderer->SetSortingOrder(6);

  // The renderers carry 7, 0 (left out) and 2, and Edge has a nearer group at -4, so 3 can only
  // come from the block's group. The first also shows that a group counts for a renderer on its
  // own object.
  for (MeshRenderer* part :
       {own, shadow->GetComponent<MeshRenderer>(), edge->GetComponent<MeshRenderer>()}) {
    EXPECT_EQ(DrawOrderGroup::Enclosing(*part), group) << part->GetSceneObject()->GetName();
    EXPECT_EQ(DrawOrderGroup::SortingOrderOf(*part), 3) << part->GetSceneObject()->GetName();
  }
  EXPECT_EQ(own->GetSortingOrder(), 7) << "the renderer keeps its own order for its parts";
  EXPECT_EQ(DrawOrderGroup::Enclosing(*looseRenderer), nullptr);
  EXPECT_EQ(DrawOrderGroup::SortingOrderOf(*looseRenderer), 6);

  // Changed after the earlier lookups, so a value remembered from them would still give 3.
  group->SetSortingOrder(1);
  EXPECT_EQ(DrawOrderGroup::SortingOrderOf(*edge->GetComponent<MeshRenderer>()), 1);
  // Edge moves along as Shadow's child, so both leave the block's group.
  shadow->GetTransform()->SetParent(nullptr, true);
  EXPECT_EQ(DrawOrderGroup::SortingOrderOf(*shadow->GetComponent<MeshRenderer>()), 0)
      << "out of the group it sorts by its own order";
  // Edge's renderer still carries 2, so -4 shows its group taking precedence.
  EXPECT_EQ(DrawOrderGroup::SortingOrderOf(*edge->GetComponent<MeshRenderer>()), -4)
      << "the inner group is now the outermost";
}

}  // namespace
