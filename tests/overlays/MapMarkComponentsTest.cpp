/*
 * Exercises the map mark components (target ring, selection circles, arrows, dot and queue mark)
 * over a zoom-level manager and curve registry, stepping frames of fixed length and checking
 * transforms, colours and active flags. The small builders put a component and its child objects
 * together; a test then calls the component directly, through the static mark manager or from Lua,
 * steps frames and reads the result. Flat curves make the expected scale the same at every
 * distance, so a distance change serves purely as a notice to the listeners. The mark manager's
 * statics outlive a single test, so the fixture resets them on both sides of each one.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MarkSceneSupport.h"
#include "ZoomFixture.h"
#include "overlays/MapMarkArrow.h"
#include "overlays/MapMarkDot.h"
#include "overlays/MapMarkMgr.h"
#include "overlays/MapMarkQueueSelect.h"
#include "overlays/MapMarkSelect.h"
#include "overlays/MapMarkSelectCity.h"
#include "overlays/MapMarkTarget.h"
#include "overlays/MapMarkTroopsTargetArrow.h"
#include "overlays/MapSelectEmptyLand.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "ui/components/Anim_NScale.h"

namespace {

using orvessa::ElementTagType;
using orvessa::MapMarkMgr;
using orvessa::ZoomCurveType;
using Type = orvessa::MapMarkMgr::EnumMarkType;

// The mark components in the world scene's zoom parts (zoom-level manager and curve registry).
class MapMarkComponentsTest : public zoom_testing::ZoomFixture {
 protected:
  // GoogleTest builds a new fixture object for each test, so this runs before the test body and
  // the destructor's reset runs after TearDown. Dropping either one would let marks registered by
  // one test show up in another.
  MapMarkComponentsTest() { MapMarkMgr::ResetStatics(); }
  ~MapMarkComponentsTest() override { MapMarkMgr::ResetStatics(); }

  // A target ring with its two sprites and three scale tweens, each on a child of its own.
  orvessa::MapMarkTarget* MakeRing() {
    engine::SceneObject* object = Make("Ring");
    // The component is added before its sprites and tweens exist, so its first enabling finds
    // these fields empty. A test that depends on what enabling does to the sprites has to switch
    // the ring off and on again.
    auto* ring = object->AddComponent<orvessa::MapMarkTarget>();
    ring->sr1 =
        mark_scene_test::SpriteChild(*object, "sr1")->GetComponent<engine::SpriteRenderer>();
    ring->sr2 =
        mark_scene_test::SpriteChild(*object, "sr2")->GetComponent<engine::SpriteRenderer>();
    // Pointers to the ring's own fields, so that the loop fills anim1 to anim3 in place. Each
    // tween has PlayOnStart off, which means a sequence found on it later comes from the ring's
    // own call.
    engine::Ref<orvessa::Anim_NScale>* slots[] = {&ring->anim1, &ring->anim2, &ring->anim3};
    for (auto* slot : slots) {
      engine::SceneObject* holder = Make("pop", object);
      auto* pop = holder->AddComponent<orvessa::Anim_NScale>();
      pop->PlayOnStart = false;
      *slot = pop;
    }
    return ring;
  }
  // A selection circle with "circle", "circle/c1" and "circle/c2".
  orvessa::MapMarkSelect* MakeCircle(const std::string& name = "Circle") {
    engine::SceneObject* object = Make(name);
    engine::SceneObject* circle = Make("circle", object);
    mark_scene_test::SpriteChild(*circle, "c1");
    mark_scene_test::SpriteChild(*circle, "c2");
    // Added last, because the component looks up its parts as it is added: the tests read c1 and
    // c2 straight after this returns, with no frame in between.
    return object->AddComponent<orvessa::MapMarkSelect>();
  }
  static engine::Vector3 Uniform(float value) { return engine::Vector3(value, value, value); }
  // A failure is reported at these lines and not at the caller's, so table-driven tests need their
  // SCOPED_TRACE to tell which case broke.
  static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
  }
};

// Index 0 is green, 1 blue and 2 red; -1 and 3 lie outside the colours and leave the sprites
// alone. A scale of 1 becomes 1.5 for a city or building and stays 1 for an element or monster
// boss, while the scales 2 and 0.5 are taken as they are, so a city at scale 2 gets 2 and not 3.
TEST_F(MapMarkComponentsTest, TheTargetRingTakesTheIndexsColoursTheKindsSizeAndItsPop) {
  struct Case {
    const char* what;
    int32_t index;
    ElementTagType tag;
    float scale;
    engine::Color ring;
    engine::Color inner;
    float size;
  };
  // Relies on a new sprite being white.
  const engine::Color unchanged = engine::Color::White();
  const Case cases[] = {
      {"blue city", 1, ElementTagType::City, 1.0f,
       engine::Color(9 / 255.0f, 76 / 255.0f, 198 / 255.0f, 1), engine::Color::Blue(), 1.5f},
      {"green element", 0, ElementTagType::Element, 1.0f,
       engine::Color(26 / 255.0f, 221 / 255.0f, 108 / 255.0f, 1), engine::Color::Green(), 1.0f},
      {"red building", 2, ElementTagType::Building, 1.0f,
       engine::Color(192 / 255.0f, 41 / 255.0f, 41 / 255.0f, 1), engine::Color::Red(), 1.5f},
      {"scale 2 whatever the kind", 1, ElementTagType::City, 2.0f,
       engine::Color(9 / 255.0f, 76 / 255.0f, 198 / 255.0f, 1), engine::Color::Blue(), 2.0f},
      {"index past the colours", 3, ElementTagType::MonsterBoss, 1.0f, unchanged, unchanged, 1.0f},
      {"no index", -1, ElementTagType::Troop, 0.5f, unchanged, unchanged, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new ring for each case: on a reused one, the red of the third case would still be there
    // when the out-of-range indices are checked for leaving the colours alone.
    orvessa::MapMarkTarget* ring = MakeRing();
    ring->ShowSubObjectActive(c.index, c.tag, c.scale, engine::Vector3());
    EXPECT_EQ(ring->sr1->GetColor(), c.ring);
    EXPECT_EQ(ring->sr2->GetColor(), c.inner);
    EXPECT_FLOAT_EQ(ring->scaleParma, c.size);
    // For the blue city the size is 1.5, so the first tween grows from 0 to 1.7, the second
    // shrinks from 1.7 to 1.3 and the third goes from 1.5 to 1.7.
    const float big = c.size + 0.2f;
    const float small = c.size - 0.2f;
    ExpectNear(ring->anim1->StartScale, Uniform(0));
    ExpectNear(ring->anim1->EndScale, Uniform(big));
    ExpectNear(ring->anim2->StartScale, Uniform(big));
    ExpectNear(ring->anim2->EndScale, Uniform(small));
    ExpectNear(ring->anim3->StartScale, Uniform(c.size));
    ExpectNear(ring->anim3->EndScale, Uniform(big));
    EXPECT_NE(ring->anim1->AnimSequence(), nullptr) << "the pop plays";
    engine::DestroyImmediate(ring->GetSceneObject());
  }
}

TEST_F(MapMarkComponentsTest, TheTargetRingLiesFlatMovesByItsOffsetAndFollowsTheZoomWhenShown) {
  SetFlatCurve(ZoomCurveType::AllUIScaleCurve, 0.5f);
  MoveTo(300.0f);
  orvessa::MapMarkTarget* ring = MakeRing();
  // Enabled again now that its sprites are set.
  ring->SetEnabled(false);
  ring->SetEnabled(true);
  EXPECT_EQ(ring->GetTransform()->Rotation(),
            engine::Quaternion::Euler(engine::Vector3(90.0f, 0.0f, 0.0f)));
  ExpectNear(ring->sr1->GetTransform()->LocalScale(), Uniform(0.5f));
  ring->GetTransform()->SetPosition(engine::Vector3(1, 0, 1));
  // Zeroed so that the 0.2 found afterwards can only come from ShowSubObjectActive, which sets the
  // offset itself.
  ring->scaleOffest = 0.0f;
  ring->ShowSubObjectActive(0, ElementTagType::City, 1.0f, engine::Vector3(0, 1, 0));
  ExpectNear(ring->GetTransform()->Position(), engine::Vector3(1, 1, 1));
  EXPECT_FLOAT_EQ(ring->scaleOffest, 0.2f);
  // The city size times the curve: 1.5 × 0.5 = 0.75. Had the ring followed the later move to the
  // curve value 2, it would stand at 3.
  ExpectNear(ring->sr1->GetTransform()->LocalScale(), Uniform(0.75f));
  // A zoom change leaves it: it follows the zoom only when enabled and shown.
  SetFlatCurve(ZoomCurveType::AllUIScaleCurve, 2.0f);
  MoveTo(400.0f);
  ExpectNear(ring->sr1->GetTransform()->LocalScale(), Uniform(0.75f));
}

// Channels are scaled by 255 and rounded: 0.25 gives 63.75, hence 64 or 40 in hex. Nothing is
// clamped, so a channel of 1.5 takes three digits and the text grows to nine characters.
TEST_F(MapMarkComponentsTest, RingColoursTurnIntoTextAndBackByteByByte) {
  orvessa::MapMarkTarget* ring = MakeRing();
  struct Case {
    engine::Color color;
    const char* hex;
  };
  const Case cases[] = {
      {engine::Color(1, 0.25f, 0, 1), "FF4000FF"},
      {engine::Color(0, 0, 0, 0), "00000000"},
      // 0.5 × 255 is 127.5 and 1.5 × 255 is 382.5: halves go to the even neighbour.
      {engine::Color(0.5f, 1, 1, 1), "80FFFFFF"},
      {engine::Color(1.5f, 0, 0, 1), "17E0000FF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    EXPECT_EQ(ring->ColorToHex(c.color), c.hex);
  }
  // The way back is not exact: the 0.25 that was written as 40 is read as 64 / 255, about 0.251.
  EXPECT_EQ(ring->HexToColor("FF4000FF"), engine::Color(1, 64 / 255.0f, 0, 1));
  EXPECT_EQ(ring->HexToColor("094cc6ff"), engine::Color(9 / 255.0f, 76 / 255.0f, 198 / 255.0f, 1));
  EXPECT_EQ(Run("return Ring:GetComponent('MapMarkTarget'):ColorToHex(Color.New(1, 0.25, 0, 1))")[0]
                .AsString(),
            "FF4000FF");
  // Refused are a text without its alpha digits, one with a leading hash and one with letters that
  // are no hex digits. White is also a valid colour, so the log line is what tells a refusal from
  // a result.
  for (const char* bad : {"FF4000", "#FF4000FF", "GG4000FF", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ring->HexToColor(bad), engine::Color::White());
    EXPECT_TRUE(log_.Contains(std::string("MapMarkTarget.HexToColor: '") + bad + "'"));
  }
}

// The timed marks hide their own type through the manager after their show time from each
// enabling; the queue selection has no limit.
TEST_F(MapMarkComponentsTest, TimedMarksHideTheirOwnTypeAfterTheirShowTime) {
  MapMarkMgr* marks = mark_scene_test::MakeMarkManager("Marks", mark_scene_test::DressMark);
  struct Case {
    Type type;
    float seconds;  // 0: never
  };
  const Case cases[] = {{Type::NotTroopsSelected, 2.0f},
                        {Type::PathArrow, 3.0f},
                        {Type::TroopsTargetArrow, 3.0f},
                        {Type::TroopsSelected_QueueUI, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    engine::SceneObject* mark = marks->GetMarkObj(c.type);
    // A show time set while hidden is put back by the enabling.
    if (auto* dot = mark->GetComponent<orvessa::MapMarkDot>()) dot->SetShowTime(10.0f);
    // This call is what shows the target arrow, which is why the position call below leaves that
    // type out.
    MapMarkMgr::ShowTroopsPathEndByTarget(1, 0, engine::Vector3(1, 0, 1));
    if (c.type != Type::TroopsTargetArrow) {
      MapMarkMgr::ShowDynamicMarkByPosition(engine::Vector3(1, 0, 1), c.type);
    }
    // A mark without a limit is watched for 5 seconds, longer than the longest limit in the table.
    const float limit = c.seconds > 0.0f ? c.seconds : 5.0f;
    // Stops 0.1 s short of the limit, then goes 0.1 s past it: a 2 second mark is checked at 1.9 s
    // and at 2.1 s. Rounding matters because a quotient just under a whole number would lose a
    // frame if it were cut off.
    StepFrames(static_cast<int>(std::lround((limit - 0.1f) / kFrameDelta)));
    EXPECT_TRUE(mark->ActiveSelf());
    StepFrames(static_cast<int>(std::lround(0.2f / kFrameDelta)));
    EXPECT_EQ(mark->ActiveSelf(), c.seconds == 0.0f);
    EXPECT_EQ(orvessa::MapMarkMgrTestAccess::Record(*marks, c.type)->activeFlag, c.seconds == 0.0f)
        << "the manager knows it hidden";
    // The queue selection does not go away by itself, so it has to be taken down before the next
    // case.
    MapMarkMgr::HideAllDynamicMark();
  }
  // The target arrow took its arrows down with it.
  const engine::Transform* arrows = marks->GetMarkObj(Type::TroopsTargetArrow)->GetTransform();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(arrows->GetChild(i)->GetSceneObject()->ActiveSelf());
}

TEST_F(MapMarkComponentsTest, TheTargetArrowShowsOnlyAnArrowItHas) {
  engine::SceneObject* object = Make("Arrows");
  auto* arrows = object->AddComponent<orvessa::MapMarkTroopsTargetArrow>();
  for (int i = 0; i < 3; ++i) arrows->arrows.emplace_back(Make("a", object)->GetTransform());
  // The arrows were listed after the component was added, so its first enabling saw an empty list;
  // switching the object off and on repeats the enabling with all three.
  object->SetActive(false);
  object->SetActive(true);
  // The two indices just outside the list come first and must be ignored; the valid 1 comes last,
  // leaving the middle arrow as the one shown.
  for (int index : {-1, 3, 1}) arrows->ShowEndPointArrow(index);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(arrows->arrows[i]->GetSceneObject()->ActiveSelf(), i == 1) << i;
  }
}

TEST_F(MapMarkComponentsTest, ASecondHideKeepsTheFirstCallbackAndAnOpeningCancelsBoth) {
  MakeCircle("Circle");
  // `calls` and `mark` are Lua globals on purpose: the later chunks and Global() need to reach
  // them.
  Run(R"(
    calls = ""
    mark = Circle:GetComponent("MapMarkSelect")
    mark:Hide(function() calls = calls .. "A" end)
  )");
  StepFrames(5);
  // Arrives while the first hide is still running, so B is dropped and does not replace A.
  Run(R"(mark:Hide(function() calls = calls .. "B" end))");
  StepFrames(20);
  EXPECT_EQ(Global("calls").AsString(), "A");
  EXPECT_FALSE(Run("return mark.bOff")[0].AsBool());

  Run(R"(mark:Hide(function() calls = calls .. "C" end))");
  StepFrames(3);
  // Opening clears bOff at once, and C stays uncalled for the 30 frames that follow. The last
  // argument also sets the hide time to 0.3 s, which the next hide uses.
  Run("mark:DoAnim(4, 60, 1, -1, 0.3)");
  EXPECT_FALSE(Run("return mark.bOff")[0].AsBool());
  StepFrames(30);
  EXPECT_EQ(Global("calls").AsString(), "A");
  Run(R"(mark:Hide(function() calls = calls .. "D" end))");
  // Fifty frames make a second, so 20 frames are 0.4 s, enough for the 0.3 s hide.
  StepFrames(20);
  EXPECT_EQ(Global("calls").AsString(), "AD") << "a hide after the cancel runs again";
}

TEST_F(MapMarkComponentsTest, TheSelectionCircleOpensSizedColouredAndTurningOnItsFollowedObject) {
  SetFlatCurve(ZoomCurveType::MapBuildSelectEffect, 2.5f);
  orvessa::MapMarkSelect* circle = MakeCircle();
  ASSERT_TRUE(circle->c1);
  ASSERT_TRUE(circle->c2);
  // The third argument picks the relation colour, the fourth is the sorting order and the fifth
  // the hide time limit.
  circle->DoAnim(6.0f, 70.0f, 3, 7, 0.4f);
  ExpectNear(circle->GetTransform()->LocalScale(), Uniform(2.5f));
  EXPECT_EQ(circle->c1->GetColor(), MapMarkMgr::GetSelectCircleColorByRelation(3));
  EXPECT_EQ(circle->c2->GetColor(), MapMarkMgr::GetSelectCircleColorByRelation(3));
  EXPECT_EQ(circle->c1->GetSortingOrder(), 7);
  EXPECT_FLOAT_EQ(circle->offTimeLimit, 0.4f);

  engine::SceneObject* target = Make("Target");
  target->GetTransform()->SetPosition(engine::Vector3(4, 0, -2));
  circle->DoFollow(target);
  StepFrames(2);
  ExpectNear(circle->GetTransform()->Position(), engine::Vector3(4, 0, -2));
  const float turned = circle->circle->LocalEulerAngles().z;
  StepFrames(50);
  EXPECT_NEAR(circle->circle->LocalEulerAngles().z - turned, 10.0f, 0.05f) << "10 degrees a second";

  // Both effects are checked with no frame in between: hiding lets go of the followed object and
  // drops the sorting order immediately.
  circle->Hide(nullptr);
  EXPECT_FALSE(circle->followObj);
  EXPECT_EQ(circle->c1->GetSortingOrder(), -1);
}

TEST_F(MapMarkComponentsTest, TheEmptyLandSelectionStartsItsDiscAndArrowInvisible) {
  engine::SceneObject* object = Make("Land");
  engine::SceneObject* circle = Make("circle", object);
  mark_scene_test::SpriteChild(*circle, "c1");
  engine::SceneObject* disc = mark_scene_test::SpriteChild(*object, "c3");
  disc->GetComponent<engine::SpriteRenderer>()->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1));
  mark_scene_test::SpriteChild(*object, "a1");
  auto* land = object->AddComponent<orvessa::MapSelectEmptyLand>();
  // The disc keeps its own colour and loses only its alpha. The arrow's sprite was given no colour
  // here, yet it ends up with the disc's, also at alpha 0.
  EXPECT_EQ(land->c3->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 0));
  EXPECT_EQ(land->a1->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 0));
  EXPECT_FALSE(land->c2) << "a missing part stays empty";
  land->SetColor(1);
  EXPECT_EQ(land->c1->GetColor(), MapMarkMgr::GetSelectCircleColorByRelation(1));
  bool called = false;
  // For the 51 frames stepped below, this hide neither calls back nor stops the turning.
  land->Hide([&called] { called = true; });
  Step();
  const float turned = land->circle->LocalEulerAngles().z;
  StepFrames(50);
  EXPECT_FALSE(called);
  EXPECT_NEAR(land->circle->LocalEulerAngles().z - turned, 10.0f, 0.05f);
}

// The queue mark bobs between its bounds at its speed, starting from the lower bound.
TEST_F(MapMarkComponentsTest, TheQueueSelectionBobsBetweenItsBoundsAndSpins) {
  struct Case {
    const char* what;
    int32_t minY;
    int32_t maxY;
    float speed;
    float halfPeriod;
  };
  // The zeros of the first row are not applied: with speed 0 the setter is skipped and the
  // component's own bounds are read back below. In the second row the way from 1 to 4 at speed 6
  // takes 3 / 6 = 0.5 s, or 25 frames.
  const Case cases[] = {{"defaults", 0, 0, 0.0f, 0.5f}, {"set", 1, 4, 6.0f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SceneObject* object = Make("Queue");
    object->GetTransform()->SetLocalPosition(engine::Vector3(2, 0, 7));
    auto* queue = object->AddComponent<orvessa::MapMarkQueueSelect>();
    if (c.speed > 0.0f) queue->SetUpDownParam(c.minY, c.maxY, c.speed);
    const float low = queue->m_minY;
    const float high = queue->m_maxY;
    ExpectNear(object->GetTransform()->LocalScale(), Uniform(3.0f));
    Step();
    ExpectNear(object->GetTransform()->LocalPosition(), engine::Vector3(2, low, 7));
    // Within one frame's travel of the bound after half a period, each way.
    const int half = static_cast<int>(std::lround(c.halfPeriod / kFrameDelta));
    const float frameTravel = queue->m_upDowmSpeed * static_cast<float>(kFrameDelta) + 1e-4f;
    StepFrames(half);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().y, high, frameTravel);
    StepFrames(half + 1);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().y, low, frameTravel);
    ExpectNear(object->GetTransform()->LocalPosition(),
               engine::Vector3(2, object->GetTransform()->LocalPosition().y, 7));
    // Counts every frame stepped so far: 1, then 25, then 26, together 52. At 50 degrees a second
    // a frame turns one degree, so the angle is about 52.
    EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().y, 50.0f * kFrameDelta * (2 * half + 2),
                0.05f);
    queue->Hide();
    EXPECT_TRUE(queue->m_bIsFadeOut);
    EXPECT_FALSE(object->ActiveSelf());
    engine::DestroyImmediate(object);
  }
}

// On a zoom change the arrow and the dot take the curve's value as their scale, the queue mark
// twice that; the selection circles keep theirs. Enabling does not apply it.
TEST_F(MapMarkComponentsTest, ZoomChangesScaleTheArrowTheDotAndTheQueueMark) {
  // Set before the marks are made, so the starting scales 1, 1.5 and 3 show that enabling ignores
  // the curve. After the move the queue mark stands at 2 × 0.8 = 1.6.
  SetFlatCurve(ZoomCurveType::AllUIScaleCurve, 0.8f);
  struct Case {
    const char* what;
    engine::Component* mark;
    float atEnable;
    float zoomed;
  };
  auto* arrow = Make("Arrow")->AddComponent<orvessa::MapMarkArrow>();
  auto* dot = Make("Dot")->AddComponent<orvessa::MapMarkDot>();
  auto* queue = Make("Queue")->AddComponent<orvessa::MapMarkQueueSelect>();
  auto* circle = MakeCircle();
  // Has no child objects at all, so the component must also cope with every part being absent.
  auto* land = Make("Land")->AddComponent<orvessa::MapSelectEmptyLand>();
  const Case cases[] = {{"arrow", arrow, 1.0f, 0.8f},
                        {"dot", dot, 1.5f, 0.8f},
                        {"queue", queue, 3.0f, 1.6f},
                        {"circle", circle, 1.0f, 1.0f},
                        {"empty land", land, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNear(c.mark->GetTransform()->LocalScale(), Uniform(c.atEnable));
  }
  Step();
  MoveTo(500.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNear(c.mark->GetTransform()->LocalScale(), Uniform(c.zoomed));
  }
  EXPECT_NE(circle->m_curve, nullptr) << "the circle only fetched its curve";
}

TEST_F(MapMarkComponentsTest, TheCitySelectionTiltsAndPulsesBelowItsScale) {
  engine::SceneObject* object = Make("City");
  // Made before the city component, which looks for its tweens as it is added. With a single tween
  // below it, both of its fields end up on that one.
  auto* pulse = Make("pulse", object)->AddComponent<orvessa::Anim_NScale>();
  auto* city = object->AddComponent<orvessa::MapMarkSelectCity>();
  ExpectNear(object->GetTransform()->LocalScale(), Uniform(10.0f));
  EXPECT_EQ(object->GetTransform()->Rotation(),
            engine::Quaternion::Euler(engine::Vector3(45.0f, 0.0f, 0.0f)));
  EXPECT_EQ(city->nsclae1.Get(), pulse);
  EXPECT_EQ(city->nsclae2.Get(), pulse);
  ExpectNear(pulse->StartScale, Uniform(10.0f));
  ExpectNear(pulse->EndScale, Uniform(8.0f));
  // A scale set from outside does not last: disabling puts it back to 10 and lets go of both
  // tweens.
  object->GetTransform()->SetLocalScale(Uniform(4.0f));
  city->SetEnabled(false);
  ExpectNear(object->GetTransform()->LocalScale(), Uniform(10.0f));
  EXPECT_FALSE(city->nsclae1);
  EXPECT_FALSE(city->nsclae2);
}

}  // namespace
