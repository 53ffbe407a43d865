// The label declutter: the turned footprint rectangles, the manager's evaluation over real
// items on real scene objects, the slide, the target alpha and its fader, the zoom component
// that drives the manager from a real zoom-level manager and curve, the developer tool, and the
// script form of all of them.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "overlays/AnimS_FadeSimple.h"
#include "overlays/LodElement.h"
#include "overlays/RotateRect.h"
#include "overlays/TileCollideItem.h"
#include "overlays/TileCollideManager.h"
#include "overlays/TileCollideTest.h"
#include "overlays/ZoomFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using orvessa::RotateRect;
using orvessa::TileCollideItem;
using orvessa::TileCollideManager;
using orvessa::ZoomCurveType;

// A rectangle whose box in the turned frame is given directly (left, right, bottom, top).
RotateRect FrameBox(float left, float right, float bottom, float top) {
  RotateRect rect;
  rect.m_local_corners = {Vector2(right, top), Vector2(right, bottom), Vector2(left, bottom),
                          Vector2(left, top)};
  return rect;
}

TEST(RotateRectTest, ASquareOfTwoAtTheOriginHasItsFrameCornersAtTheTurnedHalfSize) {
  const RotateRect rect(Vector2(0.0f, 0.0f), Vector2(2.0f, 2.0f));
  // 2 × 0.70721² rather than 1: the rounded sine is used for both turns.
  const float h = 1.00029f;
  const Vector2 frame[4] = {{h, h}, {h, -h}, {-h, -h}, {-h, h}};
  const Vector2 ground[4] = {
      {0.0f, 1.41442f}, {1.41442f, 0.0f}, {0.0f, -1.41442f}, {-1.41442f, 0.0f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(rect.m_local_corners[i].x, frame[i].x, 1e-5f) << i;
    EXPECT_NEAR(rect.m_local_corners[i].y, frame[i].y, 1e-5f) << i;
    EXPECT_NEAR(rect.m_world_corners[i].x, ground[i].x, 1e-5f) << i;
    EXPECT_NEAR(rect.m_world_corners[i].y, ground[i].y, 1e-5f) << i;
  }
  EXPECT_FLOAT_EQ(RotateRect::sin45, 0.70721f);
  // A wide, shallow rectangle off the origin: the frame box is centred on the turned centre,
  // its half-width from the depth and its half-height from the width.
  RotateRect moved;
  moved.UpdateRect(Vector2(3.0f, 1.0f), Vector2(4.0f, 2.0f));
  const float k = RotateRect::sin45;
  EXPECT_NEAR(moved.m_local_corners[0].x, k * 4.0f + 2 * k * k * 1.0f, 1e-5f);
  EXPECT_NEAR(moved.m_local_corners[0].y, k * -2.0f + 2 * k * k * 2.0f, 1e-5f);
  EXPECT_NEAR(moved.m_local_corners[2].x, k * 4.0f - 2 * k * k * 1.0f, 1e-5f);
  EXPECT_NEAR(moved.m_local_corners[2].y, k * -2.0f - 2 * k * k * 2.0f, 1e-5f);
}

TEST(RotateRectTest, EdgesCountAsInsideAndTouchingBoxesOverlap) {
  const RotateRect box = FrameBox(0.0f, 4.0f, 0.0f, 2.0f);
  const struct {
    const char* what;
    RotateRect other;
    bool overlaps;
    bool contained;
  } cases[] = {
      {"well inside", FrameBox(1.0f, 2.0f, 0.5f, 1.5f), true, true},
      {"the same box", FrameBox(0.0f, 4.0f, 0.0f, 2.0f), true, true},
      {"a corner on the edge", FrameBox(3.0f, 4.0f, 1.0f, 2.0f), true, true},
      {"touching on the right", FrameBox(4.0f, 5.0f, 0.5f, 1.5f), true, false},
      {"touching at the top", FrameBox(1.0f, 2.0f, 2.0f, 3.0f), true, false},
      {"touching at a corner", FrameBox(-1.0f, 0.0f, -1.0f, 0.0f), true, false},
      {"sticking out", FrameBox(3.0f, 4.5f, 0.5f, 1.5f), true, false},
      {"around it", FrameBox(-1.0f, 5.0f, -1.0f, 3.0f), true, false},
      {"just right of it", FrameBox(4.001f, 5.0f, 0.5f, 1.5f), false, false},
      {"just below it", FrameBox(1.0f, 2.0f, -1.0f, -0.001f), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(box.Overlaps(c.other), c.overlaps) << c.what;
    EXPECT_EQ(c.other.Overlaps(box), c.overlaps) << c.what << " (the other way)";
    EXPECT_EQ(box.Contains(c.other), c.contained) << c.what;
  }
}

// A container "Builds" at the origin with a declutter manager over a 10 × 10 rectangle, the
// real zoom-level manager and curve registry around it.
class DeclutterTest : public zoom_testing::ZoomFixture {
 protected:
  DeclutterTest() {
    builds_ = Make("Builds");
    manager_ = builds_->AddComponent<TileCollideManager>();
    manager_->SetSize(Vector2(10.0f, 10.0f));
  }

  // An item with a sprite at ground (x, z) under the container (it registers itself when it
  // wakes), footprint `size` × `size`.
  TileCollideItem* Item(const std::string& name, int priority, float x, float z,
                        float size = 1.0f) {
    engine::SceneObject* object = Make(name, builds_);
    object->GetTransform()->SetLocalPosition(Vector3(x, 0.0f, z));
    object->AddComponent<engine::SpriteRenderer>();
    // Woken (and so registered) only once its settings are in, as from a template.
    object->SetActive(false);
    auto* item = object->AddComponent<TileCollideItem>();
    item->m_priority = priority;
    item->size = Vector2(size, size);
    object->SetActive(true);
    return item;
  }
  static std::vector<bool> Shown(const std::vector<TileCollideItem*>& items) {
    std::vector<bool> shown;
    shown.reserve(items.size());
    for (const TileCollideItem* item : items) {
      shown.push_back(item->isActive && item->GetSceneObject()->ActiveSelf());
    }
    return shown;
  }

  engine::SceneObject* builds_ = nullptr;
  TileCollideManager* manager_ = nullptr;
};

TEST_F(DeclutterTest, TheEarlierOfTwoEqualFootprintsStaysShownWhateverTheirPriorities) {
  TileCollideItem* low = Item("Low", 3, 1.0f, 1.0f);
  TileCollideItem* high = Item("High", 5, 1.0f, 1.0f);
  manager_->SetScale(1.0f, false);
  EXPECT_EQ(Shown({high, low}), (std::vector<bool>{true, false}));
  // Equal priorities: either one, but exactly one.
  TileCollideItem* twin = Item("Twin", 5, 1.0f, 1.0f);
  manager_->SetScale(1.0f, false);
  const std::vector<bool> shown = Shown({high, twin, low});
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_FALSE(shown[2]);
  EXPECT_EQ(low->GetTransform()->LocalScale(), Vector3(1.0f, 1.0f, 1.0f))
      << "hidden items are scaled too";
}

TEST_F(DeclutterTest, OnlyTheAlwaysShownPriorityMayLeaveTheContainer) {
  TileCollideItem* inside = Item("Inside", 1, 0.0f, 0.0f);
  TileCollideItem* outside = Item("Outside", 99, 20.0f, 0.0f);
  TileCollideItem* always = Item("Always", 100, -20.0f, 0.0f);
  // Outside too, but under an item of a higher priority at the same place.
  TileCollideItem* covered = Item("Covered", 100, 0.0f, 20.0f);
  TileCollideItem* cover = Item("Cover", 200, 0.0f, 20.0f);
  manager_->SetScale(1.0f, false);
  EXPECT_EQ(Shown({inside, outside, always, covered, cover}),
            (std::vector<bool>{true, false, true, false, true}));
  // The always-shown priority is a setting.
  manager_->m_always_show_priority = 300;
  manager_->ResetScale();
  manager_->SetScale(1.0f, false);
  EXPECT_EQ(Shown({inside, always, cover}), (std::vector<bool>{true, false, false}));
}

TEST_F(DeclutterTest, AFootprintWithItsCornersOnTheContainersEdgeIsInside) {
  // The item's footprint is the container's rectangle itself: every corner on an edge.
  manager_->SetSize(Vector2(2.0f, 3.0f));
  TileCollideItem* edge = Item("Edge", 1, 0.0f, 0.0f);
  edge->size = Vector2(2.0f, 3.0f);
  TileCollideItem* wider = Item("Wider", 1, 0.0f, 0.0f);
  wider->size = Vector2(2.01f, 3.0f);
  // Alone in turn, so that no overlap decides.
  wider->RemoveSelf();
  manager_->SetScale(1.0f, false);
  EXPECT_TRUE(edge->isActive);
  edge->RemoveSelf();
  wider->AddSelf();
  manager_->SetScale(1.0f, false);
  EXPECT_FALSE(wider->isActive);
}

TEST_F(DeclutterTest, GrowingSpritesNeverShowAHiddenItemAndShrinkingReTestsAll) {
  // Side by side on the ground: apart at scale 1, overlapping from scale 2 (frame distance
  // 1.414 against half sizes of 1 each).
  TileCollideItem* first = Item("First", 2, 0.0f, 0.0f);
  TileCollideItem* second = Item("Second", 1, 2.0f, 0.0f);
  const struct {
    float scale;
    std::vector<bool> shown;
  } steps[] = {
      {1.0f, {true, true}},
      {2.0f, {true, false}},
      // Growing again: the hidden one is not even looked at.
      {3.0f, {true, false}},
      // Shrinking re-tests every item: room again.
      {0.5f, {true, true}},
  };
  for (const auto& step : steps) {
    manager_->SetScale(step.scale, false);
    EXPECT_EQ(Shown({first, second}), step.shown) << step.scale;
  }
  // Growth re-tests only the shown items: one moved away while hidden stays hidden.
  manager_->SetScale(2.0f, false);
  second->GetTransform()->SetLocalPosition(Vector3(4.0f, 0.0f, 0.0f));
  manager_->SetScale(2.5f, false);
  EXPECT_EQ(Shown({first, second}), (std::vector<bool>{true, false}));
  manager_->SetScale(2.4f, false);
  EXPECT_EQ(Shown({first, second}), (std::vector<bool>{true, true}));
}

TEST_F(DeclutterTest, AnUnchangedScaleDoesNothingUntilAnAddOrAResetOrAForce) {
  TileCollideItem* first = Item("First", 2, 0.0f, 0.0f);
  TileCollideItem* second = Item("Second", 1, 3.0f, 0.0f);
  manager_->SetScale(1.0f, false);
  EXPECT_FALSE(manager_->IsNeedUpdateOnece());
  // Moved onto the first one: nothing at the same scale.
  second->GetTransform()->SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
  manager_->SetScale(1.0f, false);
  EXPECT_TRUE(second->isActive);
  // An add asks for a full pass at the same scale.
  TileCollideItem* third = Item("Third", 0, -3.0f, 0.0f);
  EXPECT_TRUE(manager_->IsNeedUpdateOnece());
  manager_->SetScale(1.0f, false);
  EXPECT_EQ(Shown({first, second, third}), (std::vector<bool>{true, false, true}));
  // A remove asks for nothing; a forced pass and a reset both re-test.
  third->GetTransform()->SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
  second->RemoveSelf();
  EXPECT_FALSE(manager_->IsNeedUpdateOnece());
  EXPECT_EQ(manager_->ItemCount(), 2);
  manager_->SetScale(1.0f, true);
  EXPECT_FALSE(third->isActive);
  third->GetTransform()->SetLocalPosition(Vector3(-3.0f, 0.0f, 0.0f));
  manager_->ResetScale();
  manager_->SetScale(1.0f, false);
  EXPECT_TRUE(third->isActive);
  manager_->RemoveAll();
  EXPECT_EQ(manager_->ItemCount(), 0);
}

TEST_F(DeclutterTest, TheFirstItemSlidesBetweenItsTwoPositionsAsTheScaleGrows) {
  TileCollideItem* item = Item("Center", 9, 0.0f, 0.0f);
  TileCollideItem* second = Item("Other", 1, 4.0f, 0.0f);
  item->m_shift_pos = true;
  second->m_shift_pos = true;
  second->SetInitLocalPos(Vector3(4.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 1.0f));
  const Vector3 small(0.0f, 0.0f, 2.0f);
  const Vector3 end(1.0f, 0.0f, -1.0f);
  item->SetInitLocalPos(small, end);
  const struct {
    float start, endScale, scale;
    Vector3 position;
  } cases[] = {
      {1.0f, 3.0f, 0.5f, small},
      {1.0f, 3.0f, 1.0f, small},
      {1.0f, 3.0f, 2.0f, Vector3(-0.5f, 0.0f, 1.5f)},
      {1.0f, 3.0f, 3.0f, Vector3(-1.0f, 0.0f, 1.0f)},
      // Equal slide scales: a jump from the small-scale place to the large-scale one.
      {2.0f, 2.0f, 2.0f, small},
      {2.0f, 2.0f, 2.001f, Vector3(-1.0f, 0.0f, 1.0f)},
  };
  for (const auto& c : cases) {
    item->m_shift_pos_start_scale = c.start;
    item->m_shift_pos_end_scale = c.endScale;
    manager_->ShiftPos(c.scale);
    const Vector3 at = item->GetTransform()->LocalPosition();
    EXPECT_NEAR(at.x, c.position.x, 1e-5f) << c.scale;
    EXPECT_NEAR(at.z, c.position.z, 1e-5f) << c.scale;
  }
  EXPECT_EQ(second->GetTransform()->LocalPosition(), Vector3(4.0f, 0.0f, 0.0f))
      << "only the first item slides";
  // The footprint follows the scaled offset from the item.
  item->SetScale(2.0f);
  item->GetTransform()->SetLocalPosition(Vector3());
  const RotateRect& rect = item->GetGlobalRect();
  const RotateRect expected(Vector2(2.0f, -2.0f), Vector2(2.0f, 2.0f));
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(rect.m_local_corners[i].x, expected.m_local_corners[i].x, 1e-5f);
    EXPECT_NEAR(rect.m_local_corners[i].y, expected.m_local_corners[i].y, 1e-5f);
  }
}

TEST_F(DeclutterTest, TheTargetAlphaReachesEveryItemsSpriteAndItsFaderRunsOverTheManager) {
  TileCollideItem* first = Item("First", 2, 0.0f, 0.0f);
  TileCollideItem* second = Item("Second", 1, 3.0f, 0.0f);
  Item("NoSprite", 0, -3.0f, 0.0f)->_spriteRenderer = nullptr;
  first->GetSceneObject()->GetComponent<engine::SpriteRenderer>()->SetColor(
      engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
  manager_->SetTargetAlpha(0.25f);
  const engine::Color color =
      first->GetSceneObject()->GetComponent<engine::SpriteRenderer>()->GetColor();
  EXPECT_EQ(color, engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
  EXPECT_FLOAT_EQ(manager_->targetAlpha(), 0.25f);

  // The fader's default mode writes the manager's target alpha.
  auto* fade = builds_->AddComponent<orvessa::AnimS_FadeSimple>();
  EXPECT_EQ(fade->_componentMode, orvessa::AnimS_FadeSimple::ComponentMode::TileManager);
  fade->_collideMgr = manager_;
  fade->_fadeInTimeout = 0.2f;
  fade->FadeIn();
  EXPECT_FLOAT_EQ(manager_->targetAlpha(), 0.0f);
  StepFrames(5);
  EXPECT_NEAR(second->GetSceneObject()->GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.5f,
              1e-3f);
  StepFrames(6);
  EXPECT_FLOAT_EQ(manager_->targetAlpha(), 1.0f);
  // Without a manager the fade runs and writes nothing.
  fade->_collideMgr = nullptr;
  fade->FadeOut();
  StepFrames(11);
  EXPECT_FLOAT_EQ(manager_->targetAlpha(), 1.0f);
  // A manager without items keeps its target alpha.
  manager_->RemoveAll();
  manager_->SetTargetAlpha(0.5f);
  EXPECT_FLOAT_EQ(manager_->targetAlpha(), 1.0f);
}

TEST_F(DeclutterTest, TheZoomComponentScalesTheItemsAtTheNearLevelsOnly) {
  SetFlatCurve(ZoomCurveType::AllUIScaleCurve, 0.9f);
  MoveTo(20.0f);
  auto* element = builds_->AddComponent<orvessa::LodElement>();
  ASSERT_EQ(element->m_tile_collide.Get(), manager_) << "taken at wake";
  element->m_max_scale = 1.5f;
  TileCollideItem* first = Item("First", 2, 0.0f, 0.0f);
  TileCollideItem* second = Item("Second", 1, 2.0f, 0.0f);
  Step();
  EXPECT_FLOAT_EQ(first->GetTransform()->LocalScale().x, 0.9f) << "placed at its start";
  const struct {
    float distance;
    float curve;
    float rate;
    float scale;
    std::vector<bool> shown;
  } moves[] = {
      {40.0f, 1.3f, 1.0f, 1.3f, {true, true}},
      // Capped at the maximum scale: now overlapping.
      {90.0f, 2.1f, 1.0f, 1.5f, {true, false}},
      {10.0f, 0.6f, 2.0f, 1.2f, {true, true}},
      {200.0f, 2.1f, 0.5f, 1.05f, {true, true}},
  };
  for (const auto& m : moves) {
    SetFlatCurve(ZoomCurveType::AllUIScaleCurve, m.curve);
    element->_zoomRate = m.rate;
    MoveTo(m.distance);
    EXPECT_NEAR(element->_currentScale, m.scale, 1e-4f) << m.distance;
    EXPECT_NEAR(second->GetTransform()->LocalScale().x, m.scale, 1e-4f) << m.distance;
    EXPECT_EQ(Shown({first, second}), m.shown) << m.distance;
  }
  // Level 3 and beyond leave the declutter scale as it is.
  MoveTo(500.0f);
  ASSERT_EQ(sight_->CurrentLod(), 3);
  const float kept = element->_currentScale;
  // A curve that would change the scale, were it read.
  SetFlatCurve(ZoomCurveType::AllUIScaleCurve, 0.4f);
  MoveTo(600.0f);
  EXPECT_FLOAT_EQ(element->_currentScale, kept);
  EXPECT_FLOAT_EQ(first->GetTransform()->LocalScale().x, kept);
}

TEST_F(DeclutterTest, AnItemAddedLaterIsEvaluatedInTheZoomComponentsLateTick) {
  SetFlatCurve(ZoomCurveType::AllUIScaleCurve, 2.0f);
  MoveTo(20.0f);
  auto* element = builds_->AddComponent<orvessa::LodElement>();
  element->m_max_scale = 3.0f;
  TileCollideItem* first = Item("First", 2, 0.0f, 0.0f);
  Step();
  MoveTo(21.0f);
  ASSERT_FLOAT_EQ(element->_currentScale, 2.0f);
  // Added by the city code, not woken under the container: no distance change follows.
  engine::SceneObject* late = Make("Late");
  auto* added = late->AddComponent<TileCollideItem>();
  late->GetTransform()->SetParent(builds_->GetTransform());
  late->GetTransform()->SetLocalPosition(Vector3(0.5f, 0.0f, 0.0f));
  manager_->Add(added);
  ASSERT_TRUE(manager_->IsNeedUpdateOnece());
  Step();
  EXPECT_FALSE(manager_->IsNeedUpdateOnece());
  EXPECT_FLOAT_EQ(added->GetTransform()->LocalScale().x, 2.0f);
  EXPECT_EQ(Shown({first, added}), (std::vector<bool>{true, false}));
}

TEST_F(DeclutterTest, TheDeveloperToolRebuildsClearsAndForcesTheManager) {
  auto* tool = builds_->AddComponent<orvessa::TileCollideTest>();
  tool->scale = 2.0f;
  TileCollideItem* first = Item("First", 2, 0.0f, 0.0f);
  TileCollideItem* second = Item("Second", 1, 2.0f, 0.0f);
  second->GetSceneObject()->SetActive(false);
  second->RemoveSelf();
  tool->InitCollideManager();
  EXPECT_EQ(manager_->ItemCount(), 2) << "inactive items are taken too";
  // Each frame evaluates at the tool's scale.
  second->isActive = false;
  Step();
  EXPECT_EQ(first->GetTransform()->LocalScale().x, 2.0f);
  tool->ClearCollideManager();
  EXPECT_EQ(manager_->ItemCount(), 0);
  EXPECT_TRUE(second->GetSceneObject()->ActiveSelf());
  tool->InitCollideManager();
  tool->scale = 1.0f;
  tool->TestUpdateScale();
  EXPECT_TRUE(second->isActive);

  tool->ResetSpriteMaterial();
  EXPECT_TRUE(log_.Contains("Material is null."));
  engine::Material* material = engine::Material::Create(nullptr);
  tool->spriteMaterial = material;
  tool->ResetSpriteMaterial();
  EXPECT_TRUE(log_.Contains("Material changed cnt=2."));
  EXPECT_EQ(
      first->GetSceneObject()->GetComponent<engine::SpriteRenderer>()->GetSharedMaterial().Get(),
      material);

  // On an object without a manager nothing happens.
  auto* loose = Make("Loose")->AddComponent<orvessa::TileCollideTest>();
  loose->InitCollideManager();
  loose->ClearCollideManager();
  loose->TestUpdateScale();
  Step();
}

TEST_F(DeclutterTest, ScriptsReachTheDeclutterInItsOwnForm) {
  const std::vector<lua::Value> got = Run(R"(
    local rect = RotateRect.New({x = 0, y = 0}, {x = 2, y = 2})
    local other = RotateRect.New()
    other:UpdateRect({x = 0.5, y = 0}, {x = 1, y = 1})
    local builds = SceneObject.Find('Builds')
    local manager = builds:GetComponent('TileCollideManager')
    manager.m_size = {x = 4, y = 4}
    local item = TileCollideItem.New(SceneObject.New('Label'))
    item.m_priority = 7
    item.size = {x = 1, y = 1}
    manager:Add(item)
    manager:SetScale(1.5, false)
    manager.targetAlpha = 0.5
    local footprint = item:GetGlobalRect()
    local tool = TileCollideTest.New(builds)
    tool.scale = 1.5
    return rect.m_local_corners[1].x, RotateRect.sin45, rect:Overlaps(other), rect:Contains(other),
           manager.ItemCount, manager.IsNeedUpdateOnece, manager.targetAlpha,
           footprint.m_local_corners[1].x, TileCollideManager.DEFAULT_SCALE, item.isActive,
           AnimS_FadeSimple.ComponentMode.SpriteArray, tool.scale
  )");
  ASSERT_EQ(got.size(), 12u);
  EXPECT_NEAR(got[0].AsNumber(), 1.00029, 1e-5);
  EXPECT_NEAR(got[1].AsNumber(), 0.70721, 1e-6);
  EXPECT_TRUE(got[2].AsBool());
  EXPECT_TRUE(got[3].AsBool());
  EXPECT_EQ(got[4].AsInteger(), 1);
  EXPECT_FALSE(got[5].AsBool());
  EXPECT_DOUBLE_EQ(got[6].AsNumber(), 0.5);
  EXPECT_NEAR(got[7].AsNumber(), 0.75 * 1.00029, 1e-5);
  EXPECT_DOUBLE_EQ(got[8].AsNumber(), -1.0);
  EXPECT_TRUE(got[9].AsBool());
  EXPECT_EQ(got[10].AsInteger(), 1);
  EXPECT_DOUBLE_EQ(got[11].AsNumber(), 1.5);
  EXPECT_FALSE(
      Run("return pcall(function() RotateRect.New().m_world_corners = {1} end)")[0].AsBool());
}

}  // namespace
