#include "marches/TroopsUnit.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "formations/TexSheetUnitDefine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace orvessa {

struct TroopsUnitAccess {
  static bool HasRoot(const TroopsUnit& unit) { return static_cast<bool>(unit.m_root); }
  static bool HasAnimator(const TroopsUnit& unit) {
    return static_cast<bool>(unit.tsAnimBehaviour);
  }
  static const engine::Color& Color(const TroopsUnit& unit) { return unit._color; }
  static bool HasPendingEnd(const TroopsUnit& unit) {
    return static_cast<bool>(unit.turntoEndCallback);
  }
};

}  // namespace orvessa

namespace {

using orvessa::EnumTexSheetAnimType;
using orvessa::TexSheetAnimBehaviour;
using orvessa::TroopsUnit;
using orvessa::TroopsUnitAccess;

// A unit object as the unit template has it: the animator on the object, its sheet (Idle, Walk
// and Attack) on the first child, the unit component found beside it.
class TroopsUnitTest : public orvessa_testing::ScriptFixture {
 protected:
  TroopsUnitTest() {
    unitObj_ = Make("Unit");
    engine::SceneObject* body = Make("Body", unitObj_);
    auto* define = body->AddComponent<orvessa::TexSheetUnitDefine>();
    define->normal =
        engine::Ref<engine::SpriteRenderer>(body->AddComponent<engine::SpriteRenderer>());
    define->animTypes = {0, 1, 2};
    animator_ = unitObj_->AddComponent<TexSheetAnimBehaviour>();
    unit_ = unitObj_->AddComponent<TroopsUnit>();
  }
  void InstallSprites() { ASSERT_TRUE(animator_->InitByDefine(nullptr, 0)); }

  engine::SceneObject* unitObj_ = nullptr;
  TexSheetAnimBehaviour* animator_ = nullptr;
  TroopsUnit* unit_ = nullptr;
};

TEST_F(TroopsUnitTest, AnAnimationIsRememberedAndPlayedOnceTheSpritesAreThere) {
  EXPECT_EQ(unit_->currTexSheetAnim, EnumTexSheetAnimType::TypeNum) << "none asked for yet";
  unit_->UpdateAnim(EnumTexSheetAnimType::Walk);
  EXPECT_EQ(unit_->currTexSheetAnim, EnumTexSheetAnimType::Walk);
  EXPECT_EQ(animator_->CurAnimType(), EnumTexSheetAnimType::Idle) << "no sprites: nothing plays";

  InstallSprites();
  struct Case {
    EnumTexSheetAnimType asked;
    EnumTexSheetAnimType playing;
  };
  const Case cases[] = {
      {EnumTexSheetAnimType::Attack, EnumTexSheetAnimType::Attack},
      {EnumTexSheetAnimType::Dead, EnumTexSheetAnimType::Attack},  // the sheet has none
      {EnumTexSheetAnimType::Walk, EnumTexSheetAnimType::Walk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.asked));
    unit_->UpdateAnim(c.asked);
    EXPECT_EQ(unit_->currTexSheetAnim, c.asked);
    EXPECT_EQ(animator_->CurAnimType(), c.playing);
  }
}

TEST_F(TroopsUnitTest, AGradualTurnKeepsItsEndCallbackForTheNextImmediateTurn) {
  InstallSprites();
  std::vector<bool> ends;
  unit_->TurnTo(
      90.0f, orvessa::UnitType::Troop, [&ends](bool done) { ends.push_back(done); }, true);
  EXPECT_TRUE(animator_->IsTurning());
  EXPECT_EQ(animator_->WantedDirection(), 90.0f);
  StepFrames(60);  // the sprite turn ends; the unit has no mover to arrive with
  EXPECT_FALSE(animator_->IsTurning());
  EXPECT_TRUE(ends.empty());

  // A new gradual turn replaces the callback; the immediate turn reports that one's end.
  std::vector<bool> laterEnds;
  unit_->TurnTo(
      180.0f, orvessa::UnitType::Troop, [&laterEnds](bool done) { laterEnds.push_back(done); },
      false);
  unit_->TurnToImmediate(270.0f);
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(laterEnds, std::vector<bool>{true});
  EXPECT_FALSE(animator_->IsTurning());
  EXPECT_EQ(animator_->CurDirection(), 270.0f);
  EXPECT_FALSE(TroopsUnitAccess::HasPendingEnd(*unit_));
  unit_->TurnToImmediate(0.0f);
  EXPECT_EQ(laterEnds.size(), 1u) << "called once";
}

TEST_F(TroopsUnitTest, AnImmediateTurnWithoutSpritesStillEndsThePendingTurn) {
  int ends = 0;
  unit_->TurnTo(
      45.0f, orvessa::UnitType::Monster, [&ends](bool) { ++ends; }, false);
  unit_->TurnToImmediate(45.0f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(animator_->CurDirection(), 0.0f) << "an animator without sprites is not turned";
}

TEST_F(TroopsUnitTest, ShadowModeAndTintReachTheirHolders) {
  unit_->SwithShadowMode(true);
  EXPECT_TRUE(animator_->IsSimpleShadow());
  unit_->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(TroopsUnitAccess::Color(*unit_), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));

  // A unit object without an animator takes the switch without effect.
  engine::SceneObject* bare = Make("Bare");
  auto* plain = bare->AddComponent<TroopsUnit>();
  EXPECT_FALSE(TroopsUnitAccess::HasAnimator(*plain));
  plain->SwithShadowMode(true);
  plain->UpdateAnim(EnumTexSheetAnimType::Walk);
  EXPECT_EQ(plain->currTexSheetAnim, EnumTexSheetAnimType::Walk);
}

TEST_F(TroopsUnitTest, DestroyObjectReturnsTheObjectAndTheUnitDoesNothingAfterwards) {
  InstallSprites();
  engine::Ref<engine::SceneObject> object(unitObj_);
  unit_->DestroyObject();
  EXPECT_FALSE(TroopsUnitAccess::HasRoot(*unit_));
  EXPECT_FALSE(TroopsUnitAccess::HasAnimator(*unit_));
  // Until the frame's destroys run, the unit ignores what it is asked.
  unit_->UpdateAnim(EnumTexSheetAnimType::Attack);
  EXPECT_EQ(unit_->currTexSheetAnim, EnumTexSheetAnimType::TypeNum);
  int ends = 0;
  unit_->TurnTo(
      90.0f, orvessa::UnitType::Troop, [&ends](bool) { ++ends; }, false);
  unit_->TurnToImmediate(90.0f);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(animator_->CurDirection(), 0.0f);
  Step();
  EXPECT_FALSE(object);
}

TEST_F(TroopsUnitTest, ScriptsDriveTheUnitWithItsCallbacks) {
  InstallSprites();
  state_.SetGlobal("unit", lua::Value(unit_));
  const std::vector<lua::Value> results = Run(R"(
    local ended = {}
    unit:TurnTo(90, UnitType.Troop, function(done) ended[#ended + 1] = done end, true)
    unit:TurnToImmediate(90)
    unit:UpdateAnim(EnumTexSheetAnimType.Walk)
    unit:SetColor({r = 0, g = 1, b = 0, a = 1})
    unit:SwithShadowMode(true)
    return #ended, ended[1], unit.currTexSheetAnim
  )");
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsInteger(), static_cast<int>(EnumTexSheetAnimType::Walk));
  EXPECT_EQ(TroopsUnitAccess::Color(*unit_), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  state_.SetGlobal("unit", lua::Value());
}

}  // namespace
