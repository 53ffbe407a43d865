/*
 * Drives one troop unit through placement, turning, animation, fading, death and the return of its
 * object, together with the animator, mover and zoom scaler on the same scene object. Most tests
 * start with SetUnitData, which takes the record and places the object, then step frames of 0.02 s
 * and read positions, animator state and callbacks. The march manager, the skill manager and the
 * asset cache exist only in the tests that make them, and some expected speeds depend on that
 * absence. Static settings outlive a test, so the fixture resets them when it goes.
 */
#include "marches/TroopsUnit.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/EffectCommon.h"
#include "battle/SkillFactory.h"
#include "battle/SkillMgr.h"
#include "camera/ZoomCurveType.h"
#include "core/lua/ScriptFixture.h"
#include "formations/SheetUnitFixture.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "marches/MapBiologyMgr.h"
#include "marches/TroopsLodElement.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnitData.h"
#include "marches/UnitMove.h"
#include "overlays/ColorReplaceHelper.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "resources/cache/ResourceMgr.h"

namespace orvessa {

// Reads the tint the unit remembers. It is an optional, so a unit without a tint can be told from
// one with any colour.
struct TroopsUnitAccess {
  static const std::optional<engine::Color>& Color(const TroopsUnit& unit) { return unit._color; }
};

// The skills the skill manager's factory holds, by uuid.
struct SkillFactoryAccess {
  static const std::map<int64_t, std::shared_ptr<ISkill>>& Dict(SkillMgr& skills) {
    // The reference cast throws if the factory is of another kind, so a wrong setup fails loudly.
    // The returned map is the live one: entries vanish from it as effects end.
    return dynamic_cast<SkillFactory&>(*skills.GetSkillFactory()).m_skillDict;
  }
};

}  // namespace orvessa

namespace troops_unit_test {

using orvessa::EnumTexSheetAnimType;
using orvessa::TexSheetAnimBehaviour;
using orvessa::TroopsUnit;
using orvessa::TroopsUnitAccess;
using orvessa::TroopsUnitData;
using orvessa::UnitType;
using orvessa::ZoomCurveType;

// Tolerance per axis for the rounding of sine and cosine. In float, the cosine of 90 degrees comes
// out near -4e-8 rather than 0.
constexpr float kNear = 1e-5f;

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, kNear);
  EXPECT_NEAR(actual.y, expected.y, kNear);
  EXPECT_NEAR(actual.z, expected.z, kNear);
}

// A main unit in column 0 with 10 soldiers, all of the id it shows, so the total and the map agree
// at the start. The same offset fills both position arguments.
std::shared_ptr<TroopsUnitData> Record(int32_t row, int32_t viewSoldierID,
                                       const engine::Vector3& initPosition, float dire) {
  auto soldiers = std::make_shared<TroopsUnitData::SoldierMap>();
  soldiers->Add(viewSoldierID, 10);
  return std::make_shared<TroopsUnitData>(row, 0, viewSoldierID, 1, 10, initPosition, dire,
                                          initPosition, false, soldiers, 0);
}

// A unit object as the unit template has it: the animator, the mover and the zoom scaler on the
// object, the sheet (Idle, Walk, Attack and, unless told otherwise, Dead) and the colour setter
// on its first child, under a march's unit node.
class TroopsUnitTest : public orvessa_testing::ScriptFixture {
 protected:
  // The animators' random delay is off: their frames step from the first frame.
  TroopsUnitTest() {
    orvessa::TroopsMgr::BCloseRandomUpdate = true;
    Build(true);
  }
  ~TroopsUnitTest() override {
    // The attribute list is static: entries loaded by one test's script would otherwise still
    // decide walking speeds and turn rates in the next.
    orvessa::MapBiologyMgr::biologyAttrs.clear();
    orvessa::TroopsMgr::ResetStatics();
  }

  // Makes a complete unit and points the members at it. A sheet count of 3 leaves out the last
  // kind, Dead. It may be called again within a test; the earlier unit then stays in the scene,
  // but the members no longer refer to it.
  void Build(bool withDead) {
    node_ = Make("Units");
    unitObj_ = Make("Unit", node_);
    engine::SceneObject* body = sheet_fixture::AddSheetBody(
        unitObj_, "Body", withDead ? 4 : 3,
        R"(, {"type": "ColorReplaceHelper", "fields": {"colorFieldName": "_Color"}})");
    colorHelper_ = body->GetComponent<orvessa::ColorReplaceHelper>();
    animator_ = unitObj_->AddComponent<TexSheetAnimBehaviour>();
    mover_ = unitObj_->AddComponent<orvessa::UnitMove>();
    lod_ = unitObj_->AddComponent<orvessa::TroopsLodElement>();
    unit_ = unitObj_->AddComponent<TroopsUnit>();
  }
  engine::Vector3 Local() const { return unitObj_->GetTransform()->LocalPosition(); }
  orvessa::SkillMgr* MakeSkillMgr() { return Make("SkillMgr")->AddComponent<orvessa::SkillMgr>(); }

  engine::SceneObject* node_ = nullptr;
  engine::SceneObject* unitObj_ = nullptr;
  orvessa::ColorReplaceHelper* colorHelper_ = nullptr;
  TexSheetAnimBehaviour* animator_ = nullptr;
  orvessa::UnitMove* mover_ = nullptr;
  orvessa::TroopsLodElement* lod_ = nullptr;
  TroopsUnit* unit_ = nullptr;
};

TEST_F(TroopsUnitTest, SetUnitDataPlacesTheOffsetTurnedByTheDirection) {
  struct Case {
    float dire;
    engine::Vector3 offset;
    engine::Vector3 placed;
  };
  // The turn is about the vertical axis: x' = x cos + z sin and z' = z cos - x sin, with the
  // height set to 0. At 180 degrees {1, 0, 2} becomes {-1, 0, -2}; at 0 degrees {0.5, 3, -2} only
  // loses its height of 3.
  const Case cases[] = {
      {90.0f, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}},
      {0.0f, {0.5f, 3.0f, -2.0f}, {0.5f, 0.0f, -2.0f}},  // only the height changes
      {180.0f, {1.0f, 0.0f, 2.0f}, {-1.0f, 0.0f, -2.0f}},
      {270.0f, {0.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dire);
    unit_->SetUnitData(Record(1, 7, c.offset, 0.0f), "");
    // The record's position stands at once; the immediate turn to its direction moves it home.
    unit_->TurnToImmediate(c.dire);
    ExpectNear(Local(), c.placed);
    ExpectNear(unit_->src_position, c.placed);
    ExpectNear(unit_->GetNewPosition(c.dire), c.placed);
  }
  // A direction in the record itself is applied by SetUnitData, with no separate turn: the same
  // offset lands at {1, 0, 0} straight away.
  unit_->SetUnitData(Record(1, 7, {0.0f, 0.0f, 1.0f}, 90.0f), "");
  ExpectNear(Local(), {1.0f, 0.0f, 0.0f});
  EXPECT_EQ(animator_->CurDirection(), 90.0f);
  EXPECT_FALSE(unit_->noTSAnimBehaviour);
  // The mover takes over the shown soldier's id, by which it later looks up its walking speed.
  EXPECT_EQ(mover_->id, 7);
  EXPECT_EQ(animator_->GetTroopsUnit(), unit_);
}

TEST_F(TroopsUnitTest, SetUnitDataFadesInFromTransparent) {
  unit_->SetUnitData(Record(1, 7, {}, 0.0f), "");
  EXPECT_EQ(animator_->CurAlpha(), 0.0f);
  // 30 frames are 0.6 s, enough for the whole fade. The alpha above is read before any frame has
  // run, so it shows the starting value.
  StepFrames(30);
  EXPECT_EQ(animator_->CurAlpha(), 1.0f);
  EXPECT_TRUE(unit_->ActivatedState());
}

TEST_F(TroopsUnitTest, SpritesThatCannotBeInstalledLogTheRecordAndLeaveTheUnitWithoutAnimation) {
  engine::SceneObject* bare = Make("Bare", node_);
  // The animator is there but no child carries a sheet, so installing the sprites has to fail.
  bare->AddComponent<TexSheetAnimBehaviour>();
  auto* plain = bare->AddComponent<TroopsUnit>();
  plain->SetUnitData(Record(2, 9, {0.0f, 0.0f, 1.0f}, 90.0f), "");
  EXPECT_TRUE(plain->noTSAnimBehaviour);
  // The unit's own lines (the zoom scaler complains too: the test has no zoom curves).
  std::vector<std::string> errors;
  for (const std::string& line : log_.Errors()) {
    if (line.rfind("@! sid:", 0) == 0 || line.rfind("Error:init unit", 0) == 0) {
      errors.push_back(line);
    }
  }
  ASSERT_EQ(errors.size(), 2u);
  // The soldier line comes before the failure message because the record's ToString logs it while
  // the message text is still being put together.
  EXPECT_EQ(errors.front(), "@! sid:9 - num:10");
  EXPECT_EQ(
      errors.back().rfind("Error:init unit tex sheet sprites fail! unitdata:UnitData row:2", 0), 0u)
      << errors.back();
  // Placed and turned all the same.
  ExpectNear(bare->GetTransform()->LocalPosition(), {1.0f, 0.0f, 0.0f});
  // The request is remembered although nothing can play it.
  plain->UpdateAnim(EnumTexSheetAnimType::Walk);
  EXPECT_EQ(plain->currTexSheetAnim, EnumTexSheetAnimType::Walk);
}

TEST_F(TroopsUnitTest, ARecordWithoutFigureGetsNoSpritesAndKeepsItsDeadAndEmptyFlags) {
  unit_->isDead = true;
  // Without a figure no sprites are tried, so the unit is marked as having no animation but logs
  // no error. The isDead flag set above is not cleared on this path.
  unit_->SetUnitData(std::make_shared<TroopsUnitData>(), "");
  EXPECT_TRUE(unit_->noTSAnimBehaviour);
  EXPECT_TRUE(unit_->isDead);
  EXPECT_FALSE(unit_->ActivatedState());
  EXPECT_FALSE(log_.Contains("Error:init unit tex sheet sprites fail!"));
}

TEST_F(TroopsUnitTest, AnAnimationIsRememberedAndPlayedOnceTheSpritesAreThere) {
  EXPECT_EQ(unit_->currTexSheetAnim, EnumTexSheetAnimType::TypeNum) << "none asked for yet";
  unit_->UpdateAnim(EnumTexSheetAnimType::Walk);
  EXPECT_EQ(unit_->currTexSheetAnim, EnumTexSheetAnimType::Walk);
  EXPECT_EQ(animator_->CurAnimType(), EnumTexSheetAnimType::TypeNum) << "no sprites: none shown";

  // Passing null still gives the animator sprites: the requests below are played from the sheet on
  // the body.
  unit_->SetSprites(nullptr);
  struct Case {
    EnumTexSheetAnimType asked;
    EnumTexSheetAnimType playing;
  };
  // The order matters: the second case expects the Attack started by the first to go on. The unit
  // remembers what was asked for, the animator what it can show, so the two values may differ.
  const Case cases[] = {
      {EnumTexSheetAnimType::Attack, EnumTexSheetAnimType::Attack},
      {EnumTexSheetAnimType::TypeNum, EnumTexSheetAnimType::Attack},  // the sheet has none
      {EnumTexSheetAnimType::Walk, EnumTexSheetAnimType::Walk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.asked));
    unit_->UpdateAnim(c.asked);
    EXPECT_EQ(unit_->currTexSheetAnim, c.asked);
    EXPECT_EQ(animator_->CurAnimType(), c.playing);
  }
}

TEST_F(TroopsUnitTest, ATurnWalksHomeWithTheMoverAndReportsItsEndOnArrival) {
  unit_->SetUnitData(Record(1, 7, {0.0f, 0.0f, 1.0f}, 0.0f), "");
  std::vector<float> starts;
  std::vector<int32_t> arrivals;
  // The 4 is handed back unchanged on arrival, so the receiver can tell which unit has come home.
  unit_->SetMoveCallback([&arrivals](int32_t index) { arrivals.push_back(index); },
                         [&starts](float distance, int32_t) { starts.push_back(distance); }, 4);
  std::vector<bool> ends;
  unit_->TurnTo(
      90.0f, UnitType::Troop, [&ends](bool done) { ends.push_back(done); }, true);
  EXPECT_TRUE(animator_->IsTurning());
  EXPECT_EQ(animator_->CurAnimType(), EnumTexSheetAnimType::Walk);
  // The start is reported inside TurnTo, before any frame has run. The home place moves from {0,
  // 0, 1} to {1, 0, 0}, and the straight way between them is sqrt(1 + 1) = 1.41421.
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NEAR(starts[0], 1.41421f, 1e-4f);
  // Unit speed 1 per second without the march manager: sqrt(2) needs 71 frames of 0.02 s.
  StepFrames(70);
  EXPECT_TRUE(ends.empty());
  Step();
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_EQ(arrivals, std::vector<int32_t>{4});
  ExpectNear(Local(), {1.0f, 0.0f, 0.0f});
  ExpectNear(unit_->src_position, {1.0f, 0.0f, 0.0f});
  unit_->TurnToImmediate(90.0f);
  EXPECT_EQ(ends.size(), 1u) << "an arrived turn is not reported again";
}

TEST_F(TroopsUnitTest, TurnToImmediateEndsAPendingTurn) {
  unit_->SetUnitData(Record(1, 7, {0.0f, 0.0f, 1.0f}, 0.0f), "");
  std::vector<bool> ends;
  unit_->TurnTo(
      180.0f, UnitType::Troop, [&ends](bool done) { ends.push_back(done); }, false);
  // Turning by 180 degrees moves home from {0, 0, 1} to {0, 0, -1}, a way of 2 that takes 100
  // frames at 0.02 each. After 5 frames the turn is therefore still pending.
  StepFrames(5);
  // The pending turn is not dropped silently: its callback gets true even though the unit never
  // reached that place. The unit then stands at the home place for 270 degrees, {-1, 0, 0}.
  unit_->TurnToImmediate(270.0f);
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_FALSE(mover_->isMove) << "the walk is interrupted";
  EXPECT_FALSE(animator_->IsTurning());
  EXPECT_EQ(animator_->CurDirection(), 270.0f);
  ExpectNear(Local(), {-1.0f, 0.0f, 0.0f});
  // Long enough for the interrupted walk to have finished, so a late arrival would show up here as
  // a second call.
  StepFrames(100);
  EXPECT_EQ(ends.size(), 1u) << "called once";
}

TEST_F(TroopsUnitTest, AUnitWithoutMoverStandsAtItsTargetsAtOnce) {
  engine::SceneObject* bare = Make("NoMover", node_);
  auto* plain = bare->AddComponent<TroopsUnit>();
  plain->SetUnitData(Record(1, 7, {0.0f, 0.0f, 2.0f}, 0.0f), "");
  int ends = 0;
  // The object is placed within the call, but the end callback is kept, since arrival is reported
  // by a mover.
  plain->TurnTo(
      90.0f, UnitType::Troop, [&ends](bool) { ++ends; }, true);
  ExpectNear(bare->GetTransform()->LocalPosition(), {2.0f, 0.0f, 0.0f});
  EXPECT_EQ(ends, 0) << "no arrival without a mover";
  plain->ToFormationPoint({3.0f, 0.0f, 3.0f});
  ExpectNear(bare->GetTransform()->LocalPosition(), {3.0f, 0.0f, 3.0f});
  // A formation move keeps the home place.
  ExpectNear(plain->src_position, {2.0f, 0.0f, 0.0f});
  // The callback kept since TurnTo is still pending, and the immediate turn is what finally calls
  // it.
  plain->TurnToImmediate(0.0f);
  EXPECT_EQ(ends, 1);
}

TEST_F(TroopsUnitTest, AHeightOnlyMoveEndsAfterItsFirstStep) {
  std::vector<engine::Vector3> arrivals;
  // The mover is called directly here. Start and target differ in height alone, which does not
  // keep the walk going: one frame at speed 1 lifts the object by 0.02, and the walk ends there
  // instead of at 5. The target is then reset to zero.
  mover_->UpdatePosition({0.0f, 5.0f, 0.0f},
                         [&arrivals](const engine::Vector3& at) { arrivals.push_back(at); });
  Step();
  ASSERT_EQ(arrivals.size(), 1u);
  ExpectNear(arrivals[0], {0.0f, 0.02f, 0.0f});
  EXPECT_FALSE(mover_->isMove);
  ExpectNear(mover_->newPosition, {});
}

TEST_F(TroopsUnitTest, TheMoverWalksAtThePerIdSpeedElseAtTheManagersUnitSpeed) {
  Run(R"(MapBiologyMgr.SetBiologyAttrs({{id = 7, moveSpeed = 250}, {id = 7, moveSpeed = 50}}))");
  struct Case {
    int32_t id;
    float managerSpeed;  // < 0: no march manager
    float perFrame;
  };
  // Per frame the way is speed × 0.02. For id 7 that is 250 × 0.01 × 0.02 = 0.05; the second entry
  // of the same id would have given 0.01. With a manager speed of 3 it is 0.06.
  const Case cases[] = {
      {7, -1.0f, 0.05f},  // the first entry of id 7: 250 × 0.01 per second
      {8, -1.0f, 0.02f},  // no entry, no manager: speed 1
      {8, 3.0f, 0.06f},   // the manager's UnitMoveSpeed
  };
  // The manager, once made, stays: the cases without one come first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    if (c.managerSpeed >= 0.0f) {
      Make("TroopsMgr")->AddComponent<orvessa::TroopsMgr>()->UnitMoveSpeed = c.managerSpeed;
    }
    // The way walked is read as an absolute x, so each case has to start from the origin.
    unitObj_->GetTransform()->SetLocalPosition({});
    mover_->id = c.id;
    mover_->UpdatePosition({10.0f, 0.0f, 0.0f}, nullptr);
    Step();
    EXPECT_NEAR(Local().x, c.perFrame, 1e-5f);
    // One frame covers only a small part of the 10 units, so the walk must be ended before the
    // next case.
    mover_->Interrupt();
  }
}

TEST_F(TroopsUnitTest, TheAnimatorTurnsAtThePerIdRateAndCartsAndScoutsTurnAtOnce) {
  Run(R"(MapBiologyMgr.SetBiologyAttrs({{id = 5, turnActionRate = 450}}))");
  struct Case {
    int id;
    UnitType type;
    float afterTenFrames;
  };
  // Ten frames are 0.2 s: 450 × 0.2 = 90 degrees reaches the target, while 100 × 0.2 = 20 degrees
  // is still on the way.
  const Case cases[] = {
      {5, UnitType::Troop, 90.0f},      // 450 degrees per second: there after 0.2 s
      {6, UnitType::Troop, 20.0f},      // 100 degrees per second without an entry
      {6, UnitType::Transport, 90.0f},  // at once
      {6, UnitType::Scout, 90.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.afterTenFrames);
    // The first case ends at 90 degrees. Clearing and initialising again brings the direction back
    // to 0, without which the 20 degrees of the second case could not come out. InitByDefine also
    // takes the id that selects the turn rate.
    animator_->Clear();
    ASSERT_TRUE(animator_->InitByDefine(nullptr, c.id));
    // A cleared animator runs again once enabled again.
    animator_->SetEnabled(false);
    animator_->SetEnabled(true);
    animator_->unitType = c.type;
    animator_->UpdateOrientationByDire(90.0f, nullptr, false);
    StepFrames(10);
    EXPECT_NEAR(animator_->CurDirection(), c.afterTenFrames, 1e-3f);
  }
}

TEST_F(TroopsUnitTest, DeadPlaysTheDeathEffectAndAnimationThenEmptiesTheUnit) {
  orvessa::SkillMgr* skills = MakeSkillMgr();
  // The effect's particle template is asked of the asset cache; it answers in a later frame.
  orvessa::ResourceMgr::ResetStatics();
  Make("AssetCache")->AddComponent<orvessa::ResourceMgr>();
  node_->GetTransform()->SetLocalPosition({10.0f, 0.0f, 20.0f});
  unit_->SetUnitData(Record(1, 7, {0.0f, 0.0f, 1.0f}, 0.0f), "");
  // The generator is seeded twice with the same number: one draw tells the id to expect, and the
  // second seeding lets Dead draw it again. This holds only while the effect's id is the first
  // random number drawn in Dead.
  engine::Random::InitState(39);
  const int64_t expectedId = engine::Random::NewRandomId64();
  engine::Random::InitState(39);
  unit_->Dead({});
  const auto& registered = orvessa::SkillFactoryAccess::Dict(*skills);
  ASSERT_EQ(registered.size(), 1u);
  ASSERT_EQ(registered.begin()->first, expectedId);
  // A plain pointer into an object the factory's map owns. All reads through it come before the
  // frames in which the effect ends.
  const auto* effect = dynamic_cast<const orvessa::EffectCommon*>(registered.begin()->second.get());
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->skillObjectType, orvessa::EnumSkillObjectType::Particle);
  // The effect has no carrier and is given a world position: the node at {10, 0, 20} plus the
  // unit's offset {0, 0, 1}.
  EXPECT_FALSE(effect->carrierObj);
  ExpectNear(effect->position, {10.0f, 0.0f, 21.0f});
  EXPECT_EQ(effect->effectAttrParams->uuid, expectedId);
  EXPECT_EQ(effect->effectAttrParams->skillID, 0);
  EXPECT_EQ(effect->effectAttrParams->resName, "vfx_battle_death_1");
  EXPECT_EQ(effect->effectAttrParams->scale, 0.5f);
  EXPECT_EQ(effect->effectAttrParams->beforehandDire, -1.0f);
  // Dying has two stages: isDead is set within the call, while isEmpty waits for the death
  // animation to end.
  EXPECT_TRUE(unit_->isDead);
  EXPECT_FALSE(unit_->isEmpty);
  EXPECT_EQ(animator_->CurAnimType(), EnumTexSheetAnimType::Dead);

  unit_->Dead({});  // ignored by the animator while it plays
  StepFrames(45);
  EXPECT_TRUE(orvessa::SkillFactoryAccess::Dict(*skills).empty())
      << "the cache had no template: the effect ended";
  EXPECT_FALSE(unit_->isEmpty);
  // The unit is not yet empty after 45 frames (0.9 s) and is empty after 55 (1.1 s), so the
  // animation ends between the two.
  StepFrames(10);
  EXPECT_TRUE(unit_->isEmpty);
  EXPECT_EQ(unit_->troopsUnitData->viewSoldierID, -1) << "the record is emptied";
  EXPECT_EQ(unit_->troopsUnitData->soldiers, nullptr);
  // The cache's static state outlives this test, the only one here that makes a cache.
  orvessa::ResourceMgr::ResetStatics();
}

TEST_F(TroopsUnitTest, DeadOnAnInactiveObjectCreatesNoEffectButStillDies) {
  orvessa::SkillMgr* skills = MakeSkillMgr();
  unit_->SetUnitData(Record(1, 7, {}, 0.0f), "");
  // Being inactive suppresses only the effect. The dead flag and the animator's death state are
  // still set, so a hidden unit dies like a visible one.
  unitObj_->SetActive(false);
  unit_->Dead({});
  EXPECT_TRUE(orvessa::SkillFactoryAccess::Dict(*skills).empty());
  EXPECT_TRUE(unit_->isDead);
  EXPECT_TRUE(animator_->IsPlayingDead());
}

TEST_F(TroopsUnitTest, ASheetWithoutDeathEmptiesAtOnceAndANoSpriteUnitStaysDeadButNotEmpty) {
  node_ = nullptr;
  // From here on the members refer to a second unit whose sheet stops at Attack.
  Build(false);
  unit_->SetUnitData(Record(1, 7, {}, 0.0f), "");
  // With no death animation to wait for, the emptying takes place inside the call and no frame is
  // stepped.
  unit_->Dead({});
  EXPECT_TRUE(unit_->isEmpty);
  EXPECT_FALSE(animator_->IsInited()) << "the animator cleared itself";
  EXPECT_EQ(unit_->UnitData()->viewSoldierID, -1);

  engine::SceneObject* bare = Make("Bare");
  auto* plain = bare->AddComponent<TroopsUnit>();
  plain->SetUnitData(Record(1, 7, {}, 0.0f), "");
  // The end of the death animation is what empties a unit. This one has no animator to bring that
  // end, so code that waits for isEmpty would wait for ever.
  plain->Dead({});
  EXPECT_TRUE(plain->isDead);
  EXPECT_FALSE(plain->isEmpty);
}

TEST_F(TroopsUnitTest, LossSoliderNumDiesOnlyWhenItTakesEverySoldier) {
  unit_->SetUnitData(Record(1, 7, {}, 0.0f), "");
  // Only the total is lowered, 10 - 4 = 6, so the record's total and its map disagree from here
  // on. The next loss of 6 brings the total to 0, and that kills the unit.
  unit_->LossSoliderNum(4);
  EXPECT_EQ(unit_->UnitData()->soldierNum, 6);
  EXPECT_EQ(*unit_->UnitData()->soldiers->Find(7), 10) << "the soldier map is not touched";
  EXPECT_FALSE(unit_->isDead);
  unit_->LossSoliderNum(6);
  EXPECT_TRUE(unit_->isDead);
}

TEST_F(TroopsUnitTest, FadeOnAnEmptiedUnitDoesNotBringItBack) {
  unit_->SetUnitData(Record(1, 7, {0.0f, 0.0f, 1.0f}, 0.0f), "");
  StepFrames(30);
  // Emptying also fades the unit out; the frames after it let the alpha reach 0.
  unit_->ToEmpty();
  StepFrames(30);
  EXPECT_EQ(animator_->CurAlpha(), 0.0f);
  // The emptied unit refuses both parts of the call: the alpha stays at 0, and the object stays at
  // {0, 0, 1} instead of turning to {1, 0, 0}.
  unit_->Fade(true, 90.0f, false);
  StepFrames(30);
  EXPECT_EQ(animator_->CurAlpha(), 0.0f);
  ExpectNear(Local(), {0.0f, 0.0f, 1.0f});  // not turned either

  // A live unit turns (outside battle) and fades in.
  unit_->SetUnitData(Record(1, 7, {0.0f, 0.0f, 1.0f}, 0.0f), "");
  unit_->Fade(false, 0.0f, false);
  StepFrames(30);
  unit_->Fade(true, 90.0f, false);
  StepFrames(30);
  EXPECT_EQ(animator_->CurAlpha(), 1.0f);
  ExpectNear(Local(), {1.0f, 0.0f, 0.0f});
}

TEST_F(TroopsUnitTest, ZoomCurvesFollowTheKindAndTheRow) {
  struct Case {
    UnitType type;
    int32_t row;
    ZoomCurveType expected;
  };
  // Row 0 is the hero row and has its own curve for Dungeon and Troop; Monster takes the curve
  // passed in, whatever its row. Scout sets nothing and keeps the curve of the case before it, so
  // that case must stay directly behind the Troop one.
  const Case cases[] = {
      {UnitType::Dungeon, 1, ZoomCurveType::DungeonTroopUnit},
      {UnitType::Dungeon, 0, ZoomCurveType::DungeonTroopHeroUnit},
      {UnitType::Monster, 3, ZoomCurveType::TroopSelectEffect},
      {UnitType::Troop, 0, ZoomCurveType::TroopHeroUnit},
      {UnitType::Troop, 2, orvessa::TroopsMgr::GetTroopSoliderZoom(7)},
      {UnitType::Scout, 1, orvessa::TroopsMgr::GetTroopSoliderZoom(7)},  // unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The fields are written straight into the record, which a unit has even before SetUnitData.
    unit_->UnitData()->row = c.row;
    unit_->UnitData()->viewSoldierID = 7;
    unit_->SetZoomCurveType(c.type, ZoomCurveType::TroopSelectEffect);
    EXPECT_EQ(unit_->currZoomCurveType, c.expected);
  }
}

TEST_F(TroopsUnitTest, LodShrinkAndUnfoldMoveOnlyMainUnitsAlongZ) {
  unit_->SetUnitData(Record(1, 7, {1.0f, 0.0f, 1.0f}, 0.0f), "");
  // Each call shifts z by 0.5 from where the object stands: 1 + 0.5 = 1.5, then two unfolds give
  // 0.5. Nothing stops at the home place, so unpaired calls add up.
  unit_->LodShrink();
  ExpectNear(Local(), {1.0f, 0.0f, 1.5f});
  unit_->LodUnfold();
  unit_->LodUnfold();
  ExpectNear(Local(), {1.0f, 0.0f, 0.5f});
  // A sub unit ignores both calls, so z stays at 0.5.
  unit_->UnitData()->isSub = true;
  unit_->LodShrink();
  ExpectNear(Local(), {1.0f, 0.0f, 0.5f});
}

TEST_F(TroopsUnitTest, TintReachesTheColourSetterOnlyWhenItChanges) {
  unit_->SetUnitData(Record(1, 7, {}, 0.0f), "");
  // The setter sits on the body child, not on the unit's own object.
  EXPECT_EQ(unit_->colorReplaceHelper.Get(), colorHelper_);
  unit_->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(TroopsUnitAccess::Color(*unit_), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  unit_->SwithShadowMode(true);
  EXPECT_TRUE(animator_->IsSimpleShadow());
}

TEST_F(TroopsUnitTest, DestroyObjectReturnsTheObjectAndTheUnitDoesNothingAfterwards) {
  unit_->SetUnitData(Record(1, 7, {}, 0.0f), "");
  // A checked handle taken beforehand: it turns false once the object is destroyed, which a plain
  // pointer could not show.
  engine::Ref<engine::SceneObject> object(unitObj_);
  unit_->DestroyObject();
  EXPECT_FALSE(unit_->m_root);
  EXPECT_FALSE(unit_->tsAnimBehaviour);
  EXPECT_FALSE(animator_->IsInited()) << "cleared";
  EXPECT_FALSE(unit_->ActivatedState());
  // With the root released the request is not even remembered, unlike on a unit that merely lacks
  // sprites.
  unit_->UpdateAnim(EnumTexSheetAnimType::Attack);
  EXPECT_NE(unit_->currTexSheetAnim, EnumTexSheetAnimType::Attack);
  int ends = 0;
  unit_->TurnTo(
      90.0f, UnitType::Troop, [&ends](bool) { ++ends; }, false);
  unit_->TurnToImmediate(90.0f);
  EXPECT_EQ(ends, 0);
  // All reads through unit_ and animator_ come before this step, because afterwards the object
  // that holds them is gone.
  Step();
  EXPECT_FALSE(object);
}

TEST_F(TroopsUnitTest, ScriptsDriveTheUnitAndItsRecord) {
  state_.SetGlobal("unit", lua::Value(unit_));
  // The callback field reads as true while the turn is pending. Removing 15 from the 10 soldiers
  // leaves 5 over and a total of 0, which the unit shows as well because it shares the script's
  // record. The unit still counts as activated: changing the record directly does not kill it, as
  // LossSoliderNum would.
  const std::vector<lua::Value> results = Run(R"(
    local data = TroopsUnitData.New(1, 0, 7, 1, 10, {x = 0, y = 0, z = 1}, 0,
                                    {x = 0, y = 0, z = 1}, false, {[7] = 10}, 0)
    unit:SetUnitData(data, "")
    local ended = {}
    unit:TurnTo(90, UnitType.Troop, function(done) ended[#ended + 1] = done end, true)
    local pending = unit.turntoEndCallback
    unit:TurnToImmediate(90)
    local left = data:RemoveSoldier(7, 15)
    return #ended, ended[1], pending, unit.src_position.x, left, unit.UnitData.soldierNum,
           unit.ActivatedState, UnitFollowType.Boss, EnumSkillObjectType.Particle
  )");
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_NEAR(results[3].AsNumber(), 1.0, 1e-5);
  EXPECT_EQ(results[4].AsInteger(), 5);
  EXPECT_EQ(results[5].AsInteger(), 0);
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_EQ(results[7].AsInteger(), 3);
  EXPECT_EQ(results[8].AsInteger(), 2);
  // Clears the global so that the Lua state keeps no hold on the unit while the fixture is taken
  // down.
  state_.SetGlobal("unit", lua::Value());
}

}  // namespace troops_unit_test
