/*
 * Takes model monsters through set-up, sizing, animation, turning, the swap between icon and
 * model, dissolving and removal. The cases build a monster at the current zoom level, act on it
 * from C++ or through the script global `monster`, and compare the scene object, the animator
 * state and the recorded script calls. Recorded calls pile up until TakeCalls empties them, so a
 * case that checks later calls first takes those of the generation. A change of look needs three
 * steps in order: ZoomTo, CheckUpdatePrefabByLod and Generate.
 */
#include "marches/ProceduralMonsterModel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProceduralMonsterModelFixture.h"
#include "core/lua/KEGUITools.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsLodElement.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Animator.h"
#include "world/ElementTag.h"
#include "world/World.h"

namespace monster_model_test {

namespace {

using Calls = std::vector<std::string>;

class ProceduralMonsterModelTest : public ProceduralMonsterModelFixture {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no case goes on with templates
  // that did not pack.
  void SetUp() override { ASSERT_TRUE(packed_); }

  // The model monster 303 of the dragon table with `extra`, generated at the current level.
  std::shared_ptr<orvessa::ProceduralMonsterModel> ShownDragon(const std::string& extra = "") {
    auto monster = NewMonster(303, DragonTable(extra));
    // A fatal assertion needs a function returning void, so this one only records the failure. The
    // monster is returned even when it did not get ready, and callers that need the model check
    // ItemObj themselves.
    EXPECT_TRUE(Generate(*monster));
    return monster;
  }
  // Joins the state name of layer 0 with the "Action" parameter, as in "Walk 1". Both are needed:
  // a standing and a dead model share the state Idle and differ only in the number, 0 against 4.
  // The model must have an animator, as the pointer is used without a check.
  static std::string StateOf(const engine::SceneObject* model) {
    const auto* animator = model->GetComponent<engine::Animator>();
    return animator->GetLayerState(0).name + " " + std::to_string(animator->GetInteger("Action"));
  }
  static float Yaw(const engine::SceneObject* model) {
    return model->GetTransform()->EulerAngles().y;
  }
};

TEST_F(ProceduralMonsterModelTest, TheModelArrivesSetUpUnderTheMarchRoot) {
  auto monster = ShownDragon(", direction = 90, lFormatSize = 0.5, lHeadID = 7, monsterType = 4");
  engine::SceneObject* model = monster->ItemObj();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetName(), "Monster_303");
  EXPECT_EQ(model->GetTransform()->GetParent(), troopsRoot_);
  EXPECT_EQ(monster->GetMainObject(), model);
  EXPECT_EQ(monster->PrefabState, 0);
  EXPECT_NEAR(Yaw(model), 90.0f, 1e-3f);
  EXPECT_EQ(TakeCalls(), (Calls{"Init 303 Monster_303 0"}));
  EXPECT_EQ(StateOf(model), "Idle 0");
  EXPECT_TRUE(monster->mboScript);
  EXPECT_EQ(monster->mboScript->id, 303);

  // Taps on the inactive collider resolve to the monster.
  const auto* tag =
      model->GetTransform()->Find("Hit")->GetSceneObject()->GetComponent<orvessa::ElementTag>();
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->ID(), 303);
  EXPECT_EQ(tag->ElementType(), orvessa::ElementTagType::Monster);
  EXPECT_EQ(tag->Root(), model);

  const auto fields =
      Run("return monster.mSize, monster.headID, monster.monsterType, monster.curveId, "
          "monster.modeAnimator ~= nil, monster.gameModelShadowHelper ~= nil");
  EXPECT_FLOAT_EQ(static_cast<float>(fields[0].AsNumber()), 0.5f);
  EXPECT_EQ(fields[1].AsNumber(), 7);
  EXPECT_EQ(fields[2].AsNumber(), 4);
  EXPECT_EQ(fields[3].AsNumber(), 0);
  EXPECT_TRUE(fields[4].AsBool());
  EXPECT_TRUE(fields[5].AsBool());
}

TEST_F(ProceduralMonsterModelTest, TheFormatSizeFallsBackToThePointThree) {
  for (const char* size : {"", ", lFormatSize = 0", ", lFormatSize = -1", ", lFormatSize = 2"}) {
    auto monster = NewMonster(303, DragonTable(size));
    // Only the last text contains a '2', so it alone expects its own value; the missing, zero and
    // negative sizes expect 0.3. The size is set when the table is read, so nothing has to be
    // generated.
    EXPECT_FLOAT_EQ(monster->mSize, std::string(size).find('2') != std::string::npos ? 2.0f : 0.3f)
        << size;
  }
}

TEST_F(ProceduralMonsterModelTest, TheCurveIdFixesTheSizeOrPicksTheZoomCurve) {
  const struct {
    int curveId;
    float scale;
    bool zoomScaling;
  } cases[] = {
      {-1, 0.08f, false}, {-2, 0.12f, false},
      {-3, 0.15f, false}, {-4, 0.7f, true},  // the model curve
      {0, 1.25f, true},                      // curve 0
  };
  for (const auto& c : cases) {
    auto monster = ShownDragon(", curveId = " + std::to_string(c.curveId));
    engine::SceneObject* model = monster->ItemObj();
    ASSERT_NE(model, nullptr) << c.curveId;
    EXPECT_NEAR(model->GetTransform()->LocalScale().x, c.scale, 1e-5f) << c.curveId;
    // The fixed sizes of -1 to -3 go with a disabled zoom element, while -4 and 0 leave it enabled
    // to follow their curve.
    EXPECT_EQ(model->GetComponent<orvessa::TroopsLodElement>()->IsEnabled(), c.zoomScaling)
        << c.curveId;
    // The next round builds another monster with the same id 303, so this one is taken down first.
    monster->Destroy();
  }
}

TEST_F(ProceduralMonsterModelTest, EachStatusPlaysItsAnimatorAction) {
  auto monster = ShownDragon(", direction = 90");
  engine::SceneObject* model = monster->ItemObj();
  // The action cannot be read off the parts of a status: 25604 is 24580 + 1024, yet it stands
  // idle, although 24580 walks and 1025 and 1028 attack. One model runs through the rows in this
  // order, so a row that expects the same as the one before it, such as 1028 after 1025, shows
  // only that the pose is kept.
  const struct {
    int status;
    const char* played;
  } cases[] = {
      {4, "Walk 1"},      {1, "Idle 0"},      {8, "Idle 4"},
      {1025, "Attack 3"}, {1028, "Attack 3"}, {16388, "Walk 1"},
      {24580, "Walk 1"},  {25604, "Idle 0"},  {4098, "Idle 0"},
  };
  for (const auto& c : cases) {
    Run("monster:ChangedStatus(" + std::to_string(c.status) + ", false)");
    EXPECT_EQ(StateOf(model), c.played) << c.status;
  }
  // PlayAnim takes the action numbers; others play nothing.
  Run("monster:PlayAnim(2)");
  // The number passed in is not the animator's parameter: action 2 sets "Action" to 3.
  EXPECT_EQ(StateOf(model), "Attack 3");
  Run("monster:PlayAnim(9)");
  // The attack pose left by the call before makes it visible that 9 changed nothing.
  EXPECT_EQ(StateOf(model), "Attack 3");
}

TEST_F(ProceduralMonsterModelTest, ACollectingModelFacesNorthWhateverItsDirection) {
  // Status 1 is the counter-check: with the same table direction it keeps the 120 degrees that
  // 4098 drops.
  for (const int status : {4098, 1}) {
    auto monster = ShownDragon(", direction = 120, status = " + std::to_string(status));
    EXPECT_NEAR(Yaw(monster->ItemObj()), status == 4098 ? 0.0f : 120.0f, 1e-3f) << status;
    monster->Destroy();
  }
}

TEST_F(ProceduralMonsterModelTest, ATurnWalksTheModelRoundAndAnIconOnlyKeepsTheDirection) {
  auto monster = ShownDragon(", direction = 90");
  engine::SceneObject* model = monster->ItemObj();
  Run("monster:TurnTo(540, false)");  // one and a half turns: 180
  EXPECT_EQ(StateOf(model), "Walk 1");
  // The stored direction is already the folded target, 540 - 360 = 180, before any frame has
  // turned the model.
  EXPECT_FLOAT_EQ(monster->troopsData()->direction, 180.0f);
  // The mover ends a turn that waits for its end within 20 degrees of the target.
  StepFrames(200);
  EXPECT_NEAR(Yaw(model), 180.0f, 20.0f);
  EXPECT_EQ(StateOf(model), "Idle 0");

  ZoomTo(2);
  monster->CheckUpdatePrefabByLod(2);
  ASSERT_TRUE(Generate(*monster));
  EXPECT_EQ(monster->PrefabState, 1);
  Run("monster:TurnTo(45, true)");
  // At this level there is only the icon, so the turn shows in the stored direction alone.
  EXPECT_FLOAT_EQ(monster->troopsData()->direction, 45.0f);
}

TEST_F(ProceduralMonsterModelTest, TheIconAndTheModelTakeTurnsWithOneInitAndDestroyEach) {
  // The level is set before the monster is generated, so the icon is its first look.
  ZoomTo(2);
  auto monster = NewMonster(303, DragonTable());
  ASSERT_TRUE(Generate(*monster));
  ASSERT_NE(monster->GetMainObject(), nullptr);
  EXPECT_EQ(monster->GetMainObject()->GetName(), "Monster_303");
  // ItemObj refers to the model only, while GetMainObject gives whichever look is shown. Both
  // looks carry the same object name.
  EXPECT_EQ(monster->ItemObj(), nullptr);
  EXPECT_EQ(TakeCalls(), (Calls{"Init 303 Monster_303 2"}));

  ZoomTo(0);
  monster->CheckUpdatePrefabByLod(0);
  ASSERT_TRUE(Generate(*monster));
  ASSERT_NE(monster->ItemObj(), nullptr);
  EXPECT_EQ(monster->GetMainObject(), monster->ItemObj());
  // The icon's "Destroy" names the model reference, still empty then.
  EXPECT_EQ(TakeCalls(), (Calls{"Destroy 303 nil 0", "Init 303 Monster_303 0"}));

  // Beyond the icon's last level nothing is wanted: the next generation takes the model down.
  ZoomTo(3);
  monster->CheckUpdatePrefabByLod(3);
  Generate(*monster);
  EXPECT_EQ(monster->ItemObj(), nullptr);
  EXPECT_EQ(TakeCalls(), (Calls{"Destroy 303 Monster_303 3"}));
}

TEST_F(ProceduralMonsterModelTest, ADeadModelDissolvesAndItsRemovalWaitsForTheRun) {
  // Frames of 0.02 s: the death's dissolve ends after 50. A removal during it joins it; one
  // after it starts a second run of its own.
  const struct {
    // At 25 frames the death's run has 50 - 25 = 25 left, which the removal waits out. At 60 that
    // run is over, so the removal needs a full 50 of its own.
    int framesBeforeRemoval;
    int framesUntilGone;
  } cases[] = {{25, 25}, {60, 50}};
  for (const auto& c : cases) {
    auto monster = ShownDragon();
    TakeCalls();
    // The monster drops its own reference on removal, so this one is kept to see whether the
    // object still exists. It turns false once the object is destroyed.
    engine::Ref<engine::SceneObject> model(monster->ItemObj());
    Run("monster:ChangedStatus(8, false)");
    EXPECT_EQ(StateOf(model.Get()), "Idle 4");
    StepFrames(c.framesBeforeRemoval);
    EXPECT_GT(Dissolve(model.Get()), 0.4f);
    // The same status again only replays the dead pose.
    Run("monster:ChangedStatus(8, false)");

    // The removal: Destroy, then Release, as the world registry does it.
    monster->Destroy();
    monster->Release();
    EXPECT_EQ(monster->ItemObj(), nullptr);
    ASSERT_TRUE(model);
    // The end is checked within two frames either way: for 25, the model must still exist after 23
    // frames and be gone after 27. "Destroy" must not reach the script before the dissolve is
    // over.
    StepFrames(c.framesUntilGone - 2);
    EXPECT_TRUE(TakeCalls().empty()) << c.framesBeforeRemoval;
    ASSERT_TRUE(model);
    StepFrames(4);
    EXPECT_EQ(TakeCalls(), (Calls{"Destroy 303 Monster_303 0"})) << c.framesBeforeRemoval;
    EXPECT_FALSE(model) << c.framesBeforeRemoval;
  }
}

TEST_F(ProceduralMonsterModelTest, ADeadModelThatCannotDissolveGoesAtOnce) {
  // The statue has no skinned mesh; a dragon out of sight cannot tick its dissolve.
  for (const bool statue : {true, false}) {
    auto monster =
        NewMonster(303, statue ? "{info = {x = 6000, y = 9000}, model = 'statue'}" : DragonTable());
    ASSERT_TRUE(Generate(*monster)) << statue;
    engine::Ref<engine::SceneObject> model(monster->ItemObj());
    TakeCalls();
    Run("monster:ChangedStatus(8, false)");
    // The order matters: the dying status comes first and the dragon is hidden after it, so the
    // removal finds a dissolve that can no longer advance.
    if (!statue) monster->ChangeInSight(false);
    monster->Destroy();
    // No frame has passed since the removal, so the script call must come from within Destroy
    // itself. The object is checked one frame later.
    EXPECT_EQ(TakeCalls(), (Calls{"Destroy 303 Monster_303 0"})) << statue;
    Step();
    EXPECT_FALSE(model) << statue;
  }
}

TEST_F(ProceduralMonsterModelTest, AModelWithoutAnimatorOrMoverGetsBoth) {
  auto monster = NewMonster(303, "{info = {x = 6000, y = 9000}, model = 'statue', status = 4}");
  ASSERT_TRUE(Generate(*monster));
  engine::SceneObject* model = monster->ItemObj();
  EXPECT_NE(model->GetComponent<orvessa::MapBiologyOperation>(), nullptr);
  // The table's status 4 must reach the added animator too, so the statue walks as soon as it is
  // ready.
  EXPECT_EQ(StateOf(model), "Walk 1");
}

TEST_F(ProceduralMonsterModelTest, AWalkingModelIsRePlacedFromTheServerClockOnlyNearby) {
  // A walk from (6000, 9000) to (16000, 9000) at 1000 units a second, started 5 s ago: the
  // server clock puts it at (11000, 9000).
  const std::string walking =
      ", status = 4, speed = 1000, startTime = " + std::to_string(kNow - 5000) +
      ", path = {postions = {{x = 6000, y = 9000}, {x = 16000, y = 9000}}}";
  const engine::Vector3 start = orvessa::World::Coord2Pos(6000, 9000);
  const engine::Vector3 now = orvessa::World::Coord2Pos(11000, 9000);
  for (const int level : {2, 1}) {
    auto monster = ShownDragon(walking);
    engine::SceneObject* model = monster->ItemObj();
    monster->ChangeInSight(false);
    EXPECT_FALSE(model->ActiveSelf());
    // The model is put back to the start of its path so that a re-placement can be told from a
    // position it already had.
    model->GetTransform()->SetPosition(start);
    orvessa::KEGUITools::SetServerTime(kNow);
    // The zoom changes while the model is hidden, because the level at the moment it comes back
    // into sight decides whether it is re-placed. CheckUpdatePrefabByLod is not called, so level 2
    // does not swap the model for the icon here.
    ZoomTo(level);
    monster->ChangeInSight(true);
    EXPECT_TRUE(model->ActiveSelf()) << level;
    const engine::Vector3 expected = level == 1 ? now : start;
    EXPECT_NEAR(model->GetTransform()->Position().x, expected.x, 1e-3f) << level;
    EXPECT_NEAR(model->GetTransform()->Position().z, expected.z, 1e-3f) << level;
    EXPECT_EQ(monster->mboScript->IsMove, level == 1) << level;
    monster->Destroy();
    // The next round needs level 0 again before it generates, as a monster generated at level 2
    // would get the icon and have no model to test.
    ZoomTo(0);
  }
}

TEST_F(ProceduralMonsterModelTest, ADyingModelIsNotShownAgainWhenTheZoomComesBack) {
  auto monster = ShownDragon();
  engine::Ref<engine::SceneObject> dying(monster->ItemObj());
  Run("monster:ChangedStatus(8, false)");
  TakeCalls();
  ZoomTo(2);
  monster->CheckUpdatePrefabByLod(2);
  ASSERT_TRUE(Generate(*monster));
  // The icon took over while the model dissolves; it has its own "Init".
  EXPECT_EQ(TakeCalls(), (Calls{"Init 303 Monster_303 2"}));
  ZoomTo(0);
  monster->CheckUpdatePrefabByLod(0);
  ASSERT_TRUE(Generate(*monster));
  ASSERT_NE(monster->ItemObj(), nullptr);
  // The dying object still exists at this point, so a different address proves that a fresh model
  // was loaded.
  EXPECT_NE(monster->ItemObj(), dying.Get());
  // Sixty frames outlast the 50 of the dissolve. When the old model goes, the monster must keep
  // its reference to the new one and stay ready.
  StepFrames(60);
  EXPECT_FALSE(dying);
  ASSERT_NE(monster->ItemObj(), nullptr);
  EXPECT_TRUE(monster->ReadyState());
  const Calls calls = TakeCalls();
  // Other calls are in the list as well, such as the new model's "Init", so only this entry is
  // counted. It ends in 0 because the dissolve finishes after the zoom came back.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Destroy 303 Monster_303 0"), 1);
}

TEST_F(ProceduralMonsterModelTest, BadTablesAndIdZeroLoadNothing) {
  Expose(std::make_shared<orvessa::ProceduralMonsterModel>());
  // The table has no `info`, which makes the call raise a script error; pcall turns that into
  // false as its first result.
  const auto failed =
      Run("return pcall(function() monster:SetMonsterData(5, {speed = 2}, monsterScript) end)");
  EXPECT_FALSE(failed[0].AsBool());

  NewMonster(0, DragonTable());
  // Clearing the log after the monster is filled ties the warning to the LoadMainObj call below.
  log_.Clear();
  Run("monster:LoadMainObj('dragon')");
  EXPECT_TRUE(log_.Contains("Warning LoadMainObj load id == 0! data: "));
  // A load that had been started would get a few frames to arrive and record its "Init".
  StepFrames(5);
  Run("return 1");
  EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace

}  // namespace monster_model_test
