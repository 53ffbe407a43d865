#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsMgrInputFixture.h"

namespace {

using engine::Vector3;

class TroopsMgrInputRelaysTest : public troops_input_test::TroopsMgrInputFixture {
 protected:
  TroopsMgrInputRelaysTest() {
    Run(R"(
      a = Vector3.New(1, 0, 2)
      b = Vector3.New(4, 0, 6)
      a2 = Vector3.New(1, 0, 2)
    )");
    Heard();
  }
};

// Each of the scripts' requests raises its event for the touch control, or nothing.
TEST_F(TroopsMgrInputRelaysTest, TheScriptsRequestsRaiseTheTouchControlsEvents) {
  const struct {
    const char* request;
    const char* heard;
  } cases[] = {
      {"TroopsMgr.SetGuidePath(true, a, b, 5)", "7[3]"},
      {"TroopsMgr.SetGuidePath(true, a, a2, 5)", ""},  // equal points
      {"TroopsMgr.SetGuidePath(false, a, b, 5)", "9"},
      {"TroopsMgr.SetGuidePathWithPath(true, {a, b})", "7[1]"},
      {"TroopsMgr.SetGuidePathWithPath(true, {a})", ""},  // one point is no route
      {"TroopsMgr.SetGuidePathWithPath(true, nil)", ""},
      {"TroopsMgr.SetGuidePathWithPath(false, nil)", "9"},
      {"TroopsMgr.SetGuidePathWithPaths(true, {{a, b}})", "8[1]"},
      {"TroopsMgr.SetGuidePathWithPaths(true, {})", ""},
      {"TroopsMgr.SetGuidePathWithPaths(false, {})", "10"},
      {"TroopsMgr.SetGuidePaths(true, {}, b, 5)", "12[3]"},
      {"TroopsMgr.SetGuidePaths(false, {a}, b, 5)", "13"},
      {"TroopsMgr.SetGuidePathSetMultiSelect(true, {})", ""},
      {"TroopsMgr.SetGuidePathSetMultiSelect(true, nil)", ""},
      // Entries that are no table are skipped.
      {"TroopsMgr.SetGuidePathSetMultiSelect(true, {{StartPosition = a, EndPosition = b, id = 9},"
       " 'x', {id = 10}})",
       "14{2}"},
      {"TroopsMgr.SetGuidePathSetMultiSelect(false, nil)", "15"},
      {"TroopsMgr.OnMapSelfBuidFingerDownFromLua(5, 3, a)", "1(t0 e5/3)"},
      {"TroopsMgr.CreateForMainUIFormatin(a)", "5{0}"},
      {"TroopsMgr.CreateEmptyEffectForMainUIFormatin(a)", "6{0}"},
      {"TroopsMgr.MSTUISelectGuidePath(9, a, true, nil)", "2(t9 e0/0)"},
  };
  for (const auto& c : cases) {
    Run(c.request);
    EXPECT_EQ(Heard(), c.heard) << c.request;
  }
}

// What the events carry: the route's points and target, each selected march's points and id,
// the start points, the own building's hit point.
TEST_F(TroopsMgrInputRelaysTest, TheEventsCarryTheScriptsPointsAndIds) {
  Run("TroopsMgr.SetGuidePath(true, a, b, 5)");
  const orvessa::ObjectArray& route = *LastArgs().args;
  EXPECT_EQ(std::any_cast<Vector3>(route[0]), Vector3(1, 0, 2));
  EXPECT_EQ(std::any_cast<Vector3>(route[1]), Vector3(4, 0, 6));
  EXPECT_EQ(std::any_cast<int64_t>(route[2]), 5);

  Run("TroopsMgr.SetGuidePathSetMultiSelect(true, {{StartPosition = a, EndPosition = b, id = 9},"
      " {id = 10}})");
  const auto& multi = dynamic_cast<const orvessa::TroopsMSOPEventArgs&>(LastArgs());
  ASSERT_EQ(multi.msopList.size(), 2u);
  EXPECT_EQ(multi.msopList[0]->sp, Vector3(1, 0, 2));
  EXPECT_EQ(multi.msopList[0]->ep, Vector3(4, 0, 6));
  EXPECT_EQ(multi.msopList[0]->troopsID, 9);
  EXPECT_EQ(multi.msopList[1]->sp, Vector3());
  EXPECT_EQ(multi.msopList[1]->troopsID, 10);

  Run("TroopsMgr.CreateForMainUIFormatin(b)");
  EXPECT_EQ(dynamic_cast<const orvessa::TroopsMSOPEventArgs&>(LastArgs()).sp, Vector3(4, 0, 6));

  Run("TroopsMgr.OnMapSelfBuidFingerDownFromLua(5, 1, b)");
  const auto& building = dynamic_cast<const orvessa::TroopsOPEventArgs&>(LastArgs());
  EXPECT_EQ(building.sp, Vector3(4, 0, 6));
  EXPECT_EQ(building.ep, Vector3(4, 0, 6));
}

// A drag started from the interface calls the script's end callback with the end point, the
// march, the target and its kind when the touch control ends it; without one nothing is called.
TEST_F(TroopsMgrInputRelaysTest, AnInterfaceDragsEndCallbackReachesTheScript) {
  Run(R"(
    ended = nil
    TroopsMgr.MSTUISelectGuidePath(9, a, false, function(p, id, target, kind)
      ended = string.format("%.0f,%.0f %d %d %d", p.x, p.z, id, target, kind)
    end)
  )");
  const auto& drag = dynamic_cast<const orvessa::TroopsOPEventArgs&>(LastArgs());
  EXPECT_EQ(drag.sp, Vector3(1, 0, 2));
  EXPECT_EQ(drag.ep, Vector3(1, 0, 2));
  ASSERT_TRUE(drag.endCallback);
  drag.endCallback(Vector3(7, 0, 8), 9, 77, 2);
  EXPECT_EQ(Run("return ended")[0].AsString(), "7,8 9 77 2");

  Run("TroopsMgr.MSTUISelectGuidePath(9, a, false, nil)");
  dynamic_cast<const orvessa::TroopsOPEventArgs&>(LastArgs()).endCallback(Vector3(), 9, 0, 0);
  EXPECT_EQ(OtherErrors(), std::vector<std::string>{});
}

// The check when a finger lifts: a hit under the pointer on a "Collider", or on a march's
// mover, whose first tag below names the id.
TEST_F(TroopsMgrInputRelaysTest, TheFinalSelectionIsTheTaggedColliderOrMarchUnderThePointer) {
  const std::shared_ptr<orvessa::TroopsItem> march = CreateReady(9);
  ASSERT_NE(march, nullptr);
  engine::SceneObject* part = engine::SceneObject::Create("Part");
  part->GetTransform()->SetParent(march->ItemObj()->GetTransform(), false);
  auto* tag = part->AddComponent<orvessa::ElementTag>();
  tag->SetID(9);
  TaggedCollider({-5, 1, 5}, orvessa::ElementTagType::Element, 55);
  engine::SceneObject* plain = Box("Plain", {5, 1, 5}, {2, 1, 2});
  plain->AddComponent<orvessa::ElementTag>()->SetID(66);

  const struct {
    Vector3 pointer;
    int64_t id;
    bool selected;
  } cases[] = {
      {{0, 0, 0}, 9, true},        {{0, 0, 0}, 8, false},  {{-5, 1, 5}, 55, true},
      {{-5, 1, 5}, 9, false},      {{5, 1, 5}, 66, false},  // neither "Collider" nor a march
      {{9.5f, 0, 9.5f}, 0, false},
  };
  for (const auto& c : cases) {
    PlayInput({{0, "mouse-move " + At(c.pointer)}});
    EXPECT_EQ(Run("return TroopsMgr.IsFinalSelectWhenUpFinger(" + std::to_string(c.id) +
                  ", Vector3.New(0, 0, 0))")[0]
                  .AsBool(),
              c.selected)
        << c.pointer.x << "," << c.pointer.z << " id " << c.id;
  }
}

}  // namespace
