// The distance thresholds of the zoom-driven components: the crossing test and the step of the
// current distance, seen through the members that act on them (a state switch, a visibility
// switch and the over-city switch), set up and read by a real Lua state over a real zoom-level
// manager.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "overlays/LodAutoVisible.h"
#include "overlays/LodHideOverCity.h"
#include "overlays/LodStateChange.h"
#include "overlays/ZoomFixture.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using zoom_testing::StateProbe;

class LodThresholdsTest : public zoom_testing::ZoomFixture {
 protected:
  // "Label" with a state switch over the thresholds `thresholds` (a Lua array) and its probe,
  // both made by the script; started at `from`.
  StateProbe* MakeStateSwitch(const std::string& thresholds, float from) {
    MoveTo(from);
    Make("Label");
    Run(R"(
      local probe = Label:AddComponent('StateProbe')
      local lod = LodStateChange.New(Label)
      lod._lodArray = )" +
        thresholds + R"(
      lod._targetStateComp = probe
    )");
    Step();
    return engine::SceneObject::Find("Label")->GetComponent<StateProbe>();
  }
  int Level() {
    return static_cast<int>(
        Run("return Label:GetComponent('LodStateChange'):GetCurrentLodLevel()")[0].AsInteger());
  }
};

// A distance equal to a threshold belongs to the step below it; a move is a crossing when a
// threshold lies in [from, to) or [to, from); a move across two thresholds is one crossing.
TEST_F(LodThresholdsTest, ACrossingAppliesTheStepOfTheNewDistanceOnce) {
  StateProbe* probe = MakeStateSwitch("{10, 20}", 9.0f);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->shown, std::vector<int32_t>{0}) << "applied once at the start";
  const struct {
    float to;
    int level;
    std::vector<int32_t> shown;  // all states shown so far
  } moves[] = {
      {10.0f, 0, {0}},              // 9 -> 10 crosses nothing
      {10.5f, 1, {0, 1}},           // 10 lies in [10, 10.5)
      {15.0f, 1, {0, 1}},           //
      {25.0f, 2, {0, 1, 2}},        //
      {5.0f, 0, {0, 1, 2, 0}},      // across both: one crossing
      {20.0f, 1, {0, 1, 2, 0, 1}},  // 20 itself is step 1
  };
  for (const auto& m : moves) {
    MoveTo(m.to);
    EXPECT_EQ(probe->shown, m.shown) << "to " << m.to;
    EXPECT_EQ(Level(), m.level) << "at " << m.to;
  }
  // Outside the notice both distances are the same: no crossing.
  EXPECT_FALSE(Run("return Label:GetComponent('LodStateChange'):IsLodChanged()")[0].AsBool());
}

TEST_F(LodThresholdsTest, WithoutThresholdsThereIsNoCrossingAndTheStepIsZero) {
  StateProbe* probe = MakeStateSwitch("{}", 30.0f);
  for (const float to : {5.0f, 50.0f, 500.0f}) MoveTo(to);
  EXPECT_EQ(probe->shown, std::vector<int32_t>{0}) << "only the start";
  EXPECT_EQ(Level(), 0);
}

// The zoom owns control slot 1 of the state component: a state another controller set on slot
// 0 stays in force where it is smaller.
TEST_F(LodThresholdsTest, TheStateGoesToControlSlotOne) {
  StateProbe* probe = MakeStateSwitch("{10, 20}", 15.0f);
  probe->ctrlMode = orvessa::StateChangeBaseComp::ControlMode::TwoUseSmallest;
  probe->ChangeStateByCtrl(5, 0);
  MoveTo(25.0f);
  MoveTo(30.0f);
  MoveTo(5.0f);
  EXPECT_EQ(probe->shown, (std::vector<int32_t>{1, 0, 2, 0}));
}

// Switched on again after its start, the switch applies the step of the current distance; a
// switch told not to update at its start applies nothing until a crossing, neither at its start
// nor when switched on again.
TEST_F(LodThresholdsTest, TheStartAndEnableStepsFollowUpdateOnStart) {
  StateProbe* probe = MakeStateSwitch("{10, 20}", 15.0f);
  auto* lod = engine::SceneObject::Find("Label")->GetComponent<orvessa::LodStateChange>();
  lod->SetEnabled(false);
  // New thresholds put 15 into step 0 without any move.
  Run("Label:GetComponent('LodStateChange')._lodArray = {30}");
  EXPECT_EQ(probe->shown, std::vector<int32_t>{1});
  lod->SetEnabled(true);
  EXPECT_EQ(probe->shown, (std::vector<int32_t>{1, 0}));

  engine::SceneObject* quiet = Make("Quiet");
  Run(R"(
    local lod = LodStateChange.New(Quiet)
    lod._lodArray = {10, 20}
    lod._updateOnStart = false
    lod._targetStateComp = Quiet:AddComponent('StateProbe')
  )");
  Step();
  auto* quietProbe = quiet->GetComponent<StateProbe>();
  EXPECT_TRUE(quietProbe->shown.empty());
  quiet->GetComponent<orvessa::LodStateChange>()->SetEnabled(false);
  quiet->GetComponent<orvessa::LodStateChange>()->SetEnabled(true);
  EXPECT_TRUE(quietProbe->shown.empty());
  MoveTo(5.0f);
  EXPECT_EQ(quietProbe->shown, std::vector<int32_t>{0});
}

// Three thresholds: steps 0 and 1 choose a group, steps 2 and 3 leave both as they are.
TEST_F(LodThresholdsTest, TheVisibilitySwitchActsAtStepsZeroAndOneOnly) {
  MoveTo(5.0f);
  engine::SceneObject* building = Make("Building");
  engine::SceneObject* nearOnly = Make("Near", building);
  engine::SceneObject* farOnly = Make("Far", building);
  Run(R"(
    local visible = LodAutoVisible.New(Building)
    visible._lodArray = {10, 20, 30}
    visible._shownObjectGroup = {Near}
    visible._hidedObjectGroup = {Far}
  )");
  Step();
  const struct {
    float to;
    bool nearShown;
  } moves[] = {{15.0f, false}, {5.0f, true},   {25.0f, true}, {35.0f, true},
               {15.0f, false}, {25.0f, false}, {35.0f, false}};
  EXPECT_TRUE(nearOnly->ActiveSelf());
  EXPECT_FALSE(farOnly->ActiveSelf());
  for (const auto& m : moves) {
    MoveTo(m.to);
    EXPECT_EQ(nearOnly->ActiveSelf(), m.nearShown) << "to " << m.to;
    EXPECT_EQ(farOnly->ActiveSelf(), !m.nearShown) << "to " << m.to;
  }
  // The shown group alone, at once; the hidden group is not touched.
  Run("Building:GetComponent('LodAutoVisible'):SetShowObjectVisible(true)");
  EXPECT_TRUE(nearOnly->ActiveSelf());
  EXPECT_TRUE(farOnly->ActiveSelf());
}

TEST_F(LodThresholdsTest, TheVisibilitySwitchWaitsForACrossingWhenNotUpdatingOnStart) {
  MoveTo(25.0f);
  engine::SceneObject* building = Make("Building");
  engine::SceneObject* nearOnly = Make("Near", building);
  Run(R"(
    local visible = LodAutoVisible.New(Building)
    visible._lodArray = {10}
    visible._shownObjectGroup = {Near}
    visible:SetUpdateOnStart(false)
  )");
  Step();
  EXPECT_TRUE(nearOnly->ActiveSelf()) << "step 1, but nothing at the start";
  MoveTo(5.0f);
  MoveTo(15.0f);
  EXPECT_FALSE(nearOnly->ActiveSelf());
}

// The over-city switch: state 1 beyond OverCityDistance (14.78), 0 at or below it, applied at
// the start and on each crossing of that distance only.
TEST_F(LodThresholdsTest, TheOverCitySwitchFollowsItsOneDistance) {
  MoveTo(14.78f);
  Make("City");
  Run(R"(
    local hide = LodHideOverCity.New(City)
    hide._targetStateComp = City:AddComponent('StateProbe')
  )");
  Step();
  auto* probe = engine::SceneObject::Find("City")->GetComponent<StateProbe>();
  EXPECT_EQ(probe->shown, std::vector<int32_t>{0}) << "exactly 14.78 is not over the city";
  const struct {
    float to;
    std::vector<int32_t> shown;
  } moves[] = {
      {14.79f, {0, 1}},  {30.0f, {0, 1}},       {14.78f, {0, 1, 0}},
      {2.0f, {0, 1, 0}}, {20.0f, {0, 1, 0, 1}},
  };
  for (const auto& m : moves) {
    MoveTo(m.to);
    EXPECT_EQ(probe->shown, m.shown) << "to " << m.to;
  }
}

// Taken out of a pool, the over-city switch applies its state again in the late tick of that
// frame; switched on again, at once.
TEST_F(LodThresholdsTest, TheOverCitySwitchReappliesAfterASpawnAndOnEnable) {
  MoveTo(30.0f);
  engine::SceneObject* city = Make("City");
  auto* probe = city->AddComponent<StateProbe>();
  auto* hide = city->AddComponent<orvessa::LodHideOverCity>();
  hide->_targetStateComp = probe;
  Step();
  ASSERT_EQ(probe->shown, std::vector<int32_t>{1});
  Run("City:GetComponent('LodHideOverCity'):OnSpawn()");
  EXPECT_EQ(probe->shown.size(), 1u) << "not before the late tick";
  Step();
  EXPECT_EQ(probe->shown, (std::vector<int32_t>{1, 1}));
  Step();
  EXPECT_EQ(probe->shown.size(), 2u) << "once";
  hide->SetEnabled(false);
  hide->SetEnabled(true);
  EXPECT_EQ(probe->shown, (std::vector<int32_t>{1, 1, 1}));
  // The distance is a class-wide setting.
  orvessa::LodHideOverCity::OverCityDistance = 40.0f;
  MoveTo(45.0f);
  MoveTo(35.0f);
  orvessa::LodHideOverCity::OverCityDistance = 14.78f;
  EXPECT_EQ(probe->shown, (std::vector<int32_t>{1, 1, 1, 1, 0}));
}

// Outside the world scene the switches switch nothing, at the start or when switched on.
TEST_F(LodThresholdsTest, WithoutAZoomLevelManagerNothingSwitches) {
  engine::DestroyImmediate(world_);
  engine::SceneObject* city = Make("City");
  engine::SceneObject* shown = Make("Shown", city);
  shown->SetActive(false);
  Run(R"(
    local probe = City:AddComponent('StateProbe')
    LodHideOverCity.New(City)._targetStateComp = probe
    local state = LodStateChange.New(City)
    state._lodArray = {10}
    state._targetStateComp = probe
    LodAutoVisible.New(City)._shownObjectGroup = {Shown}
  )");
  Step();
  for (auto* component : city->GetComponents<orvessa::LodBase>()) {
    component->SetEnabled(false);
    component->SetEnabled(true);
    component->UpdateLod();
  }
  EXPECT_TRUE(city->GetComponent<StateProbe>()->shown.empty());
  EXPECT_FALSE(shown->ActiveSelf());
}

}  // namespace
