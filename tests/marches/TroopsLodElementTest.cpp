#include "marches/TroopsLodElement.h"

#include <string>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "camera/ZoomCurveDefine.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using orvessa::SightManager;
using orvessa::TroopsLodElement;
using orvessa::ZoomCurveDefine;

// The zoom curves of the tests, stepped (each key's value holds up to the next key), over the
// sight distance in steps of 160:
//   TroopUnit          1.25 from 0, 3.0 from 0.5, 0.5 from 1.0, 2.0 from 2.0 (the last key)
//   TroopUnitInfantry  0.8 throughout (one key)
const char* const kTroopsLodCurves = R"({"format": 1, "curves": {
  "TroopUnit": {"keys": [[0, 1.25, 0, "Infinity"], [0.5, 3.0, 0, "Infinity"],
                         [1.0, 0.5, 0, "Infinity"], [2.0, 2.0, 0, 0]]},
  "TroopUnitInfantry": {"keys": [[0, 0.8, 0, 0]]}}})";

// The world scene's zoom-level manager over a rig whose field of view is 25 (the sight
// distance is the camera distance), the zoom-curve registry, and a drawn unit "Unit" whose
// part "Body" the element scales.
class TroopsLodElementTest : public orvessa_testing::ScriptFixture {
 protected:
  TroopsLodElementTest() {
    Reset();
    camera_test::MakeSightRig();
    camera_test::MakeSightWorld(false);
    curves_ = engine::SceneObject::Create("Curves")->AddComponent<ZoomCurveDefine>();
    EXPECT_TRUE(curves_->LoadCurves(kTroopsLodCurves));
    StepFrames(2);  // the rig's start steps
    MoveTo(40.0f);
  }
  ~TroopsLodElementTest() override { Reset(); }
  static void Reset() {
    SightManager::ResetStatics();
    ZoomCurveDefine::ResetStatics();
  }

  // A unit with the element on it, scaling "Body" (or itself without `withPart`).
  TroopsLodElement* MakeUnit(bool withPart = true) {
    const std::string part = withPart ? R"(, "fields": {"lodObj": {"ref": "Body"}})" : "";
    unit_ = camera_test::InstantiateText("Unit", R"({"format": 1, "root": {"name": "Unit",
      "components": [{"type": "TroopsLodElement")" + part +
                                                     R"(}],
      "children": [{"name": "Body"}]}})");
    state_.SetGlobal("unit", lua::Value(unit_));
    Step();  // its start step: it listens to the zoom from now on
    return unit_->GetComponent<TroopsLodElement>();
  }
  // The camera at sight distance `distance`, taken by the zoom-level manager as the pivot
  // mover's late tick has it do.
  void MoveTo(float distance) {
    camera_test::SetMoverDistance(distance);
    SightManager::Instance()->UpdateDistance(engine::Vector3());
    ASSERT_EQ(SightManager::Instance()->CurrentDistance(), distance);
  }
  engine::Vector3 BodyScale() const { return unit_->GetTransform()->Find("Body")->LocalScale(); }

  ZoomCurveDefine* curves_ = nullptr;
  engine::SceneObject* unit_ = nullptr;
};

TEST_F(TroopsLodElementTest, UpToLevelTwoTheScaleFollowsTheCurveCappedByItsLastKey) {
  MakeUnit();
  EXPECT_EQ(BodyScale().x, 1.25f) << "applied when switched on: 40 / 160 = 0.25";
  // The zoom-level manager tells the distance listeners before it takes the new level, so the
  // element decides by the level of the previous distance.
  struct Case {
    float distance;
    int levelHeard;
    float scale;
  } const cases[] = {
      {100.0f, 0, 2.0f},   // 0.625 gives 3.0, more than the last key's 2.0
      {200.0f, 1, 0.5f},   // 1.25
      {250.0f, 2, 0.5f},   // 1.5625
      {400.0f, 2, 2.0f},   // 2.5, past the last key: its value
      {350.0f, 3, 2.0f},   // 2.1875 would give 2.0 too; farther out nothing is applied
      {1000.0f, 3, 2.0f},  //
      {60.0f, 4, 2.0f},    //
      {50.0f, 1, 1.25f},   // 0.3125: near again
  };
  int previousLevel = SightManager::Instance()->CurrentLod();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    ASSERT_EQ(previousLevel, c.levelHeard);
    MoveTo(c.distance);
    previousLevel = SightManager::Instance()->CurrentLod();
    const engine::Vector3 scale = BodyScale();
    EXPECT_EQ(scale.x, c.scale);
    EXPECT_EQ(scale.y, c.scale);
    EXPECT_EQ(scale.z, c.scale);
  }
  // The unit itself is not the part that scales.
  EXPECT_EQ(unit_->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(TroopsLodElementTest, AtLevelThreeTheScaleStaysWhateverTheCurveSays) {
  MakeUnit();
  MoveTo(400.0f);
  ASSERT_EQ(SightManager::Instance()->CurrentLod(), 3);
  unit_->GetTransform()->Find("Body")->SetLocalScale({0.7f, 0.7f, 0.7f});
  for (const float distance : {500.0f, 150.0f}) {  // 150 / 160 would give 3.0, capped 2.0
    MoveTo(distance);
    EXPECT_EQ(BodyScale().x, 0.7f) << distance;
  }
  Run("unit:GetComponent('TroopsLodElement'):UpdateLod()");
  EXPECT_EQ(BodyScale().x, 2.0f) << "the level is 2 by now";
}

TEST_F(TroopsLodElementTest, AMirroredPartStaysMirrored) {
  MakeUnit();
  unit_->GetTransform()->Find("Body")->SetLocalScale({-1.0f, 1.0f, 1.0f});
  MoveTo(100.0f);
  const engine::Vector3 scale = BodyScale();
  EXPECT_EQ(scale.x, -2.0f);
  EXPECT_EQ(scale.y, 2.0f);
  EXPECT_EQ(scale.z, 2.0f);
}

TEST_F(TroopsLodElementTest, AnotherCurveTypeAppliesAtOnceAndWithoutAPartTheOwnObjectScales) {
  TroopsLodElement* element = MakeUnit(false);
  EXPECT_EQ(unit_->GetTransform()->LocalScale().x, 1.25f);
  Run("unit:GetComponent('TroopsLodElement'):SetZoomCurveTypeById(306)");
  EXPECT_EQ(unit_->GetTransform()->LocalScale().x, 0.8f);
  element->SetZoomCurveType(orvessa::ZoomCurveType::TroopUnit);
  EXPECT_EQ(unit_->GetTransform()->LocalScale().x, 1.25f);
  // A type without keys (or a number that is no type) leaves the scale as it is.
  Run("unit:GetComponent('TroopsLodElement'):SetZoomCurveTypeById(307)");
  Run("unit:GetComponent('TroopsLodElement'):SetZoomCurveTypeById(999)");
  EXPECT_EQ(unit_->GetTransform()->LocalScale().x, 1.25f);
  EXPECT_EQ(BodyScale().x, 1.0f);
}

TEST_F(TroopsLodElementTest, WithoutTheCurveRegistryTheScaleStaysWithAnErrorLine) {
  engine::DestroyImmediate(curves_->GetSceneObject());
  TroopsLodElement* element = MakeUnit();
  log_.Clear();
  element->UpdateLod();
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{"Need one ZoomCurveDefine component instance."}));
  EXPECT_EQ(BodyScale().x, 1.0f);
}

}  // namespace
