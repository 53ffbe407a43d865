#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProceduralMonsterBossFixture.h"
#include "marches/Map3DBossControl.h"
#include "marches/MapBiologyOperation.h"
#include "marches/MapBiologyOperationFixture.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/physics/BoxCollider.h"
#include "world/ElementTag.h"
#include "world/World.h"

namespace boss_test {
namespace {

using orvessa::MapBiologyOperationAccess;

class ProceduralMonsterBossTest : public ProceduralMonsterBossFixture {
 protected:
  static float Yaw(const TestBoss& boss) { return boss.ItemTran()->EulerAngles().y; }
  static bool Rotating(const TestBoss& boss) {
    return MapBiologyOperationAccess::Rotating(*boss.mboScript);
  }
  // Steps until the model's rotation ended; false when it still runs after 20 seconds.
  bool StepUntilRotated(const TestBoss& boss) {
    for (int frame = 0; frame < 1000 && Rotating(boss); ++frame) Step();
    return !Rotating(boss);
  }
  // A loaded boss of the table fields, with the seed fixing its resting angle.
  std::shared_ptr<TestBoss> LoadedBoss(const std::string& fields, int32_t seed = 1) {
    engine::Random::InitState(seed);
    auto boss = NewBoss(fields);
    EXPECT_TRUE(Generate(*boss));
    EXPECT_TRUE(boss->ReadyState());
    return boss;
  }
};

// The table's keys reach the boss and its data; the model's scale is "lFormatSize", or 0.3 when
// that is missing or not above 0.
TEST_F(ProceduralMonsterBossTest, TheTableFillsTheBossAndItsScale) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* fields;
    float scale;
  };
  const Case cases[] = {{"", 0.3f},
                        {"lFormatSize = 0", 0.3f},
                        {"lFormatSize = -1", 0.3f},
                        {"lFormatSize = 2.5", 2.5f}};
  for (const Case& c : cases) {
    auto boss = NewBoss(c.fields);
    EXPECT_FLOAT_EQ(boss->mSize, c.scale) << c.fields;
    ASSERT_TRUE(Generate(*boss)) << c.fields;
    EXPECT_EQ(boss->ItemTran()->LocalScale(), engine::Vector3(c.scale, c.scale, c.scale))
        << c.fields;
    boss->Destroy();
  }

  NewBoss(
      "curveId = 3, speed = 12.5, direction = 90, status = 1025, totalSoldierNum = 40, "
      "lHeadID = 11, monsterType = 2, "
      "path = {postions = {{x = 6000, y = 9000}, {x = 12000, y = 9000}}}");
  const auto read = Run(R"(
    local d = boss.troopsData
    return boss.curveId, d.id, d.speed, d.direction, d.wantDirection, d.status,
           d.totalSoldierNum, boss.headID, boss.monsterType, boss.ElementType, boss.IsNeedUpate,
           #boss.pathPoints
  )");
  EXPECT_EQ(read[0].AsInteger(), 3);
  EXPECT_EQ(read[1].AsInteger(), kId);
  EXPECT_DOUBLE_EQ(read[2].AsNumber(), 12.5);
  EXPECT_DOUBLE_EQ(read[3].AsNumber(), 90.0);
  EXPECT_DOUBLE_EQ(read[4].AsNumber(), 90.0);
  EXPECT_EQ(read[5].AsInteger(), 1025);
  EXPECT_EQ(read[6].AsInteger(), 40);
  EXPECT_EQ(read[7].AsInteger(), 11);
  EXPECT_EQ(read[8].AsInteger(), 2);
  EXPECT_EQ(read[9].AsInteger(), 5) << "bosses are tagged as monsters";
  EXPECT_TRUE(read[10].AsBool());
  EXPECT_EQ(read[11].AsInteger(), 2) << "the path went to the world's path order";

  const auto failed = Run(R"(
    local fresh = ProceduralMonsterBoss.New()
    return pcall(fresh.SetMonsterData, fresh, 8, {icon = 'BossIcon'}, bossScript)
  )");
  EXPECT_FALSE(failed[0].AsBool()) << "a table without \"info\" is an error to the script";
}

// The model arrives named for the boss under the march manager's root, at the boss's cell and
// scale, tapped as this monster with the boss's collider size; the script hears "Init" once;
// the controller serves the boss, the animator lost its clip events and plays the idle pose.
TEST_F(ProceduralMonsterBossTest, TheArrivedModelIsSetUpForTheBoss) {
  ASSERT_TRUE(packed_);
  auto boss = LoadedBoss("status = 1");
  engine::SceneObject* model = boss->ItemObj();
  EXPECT_EQ(model->GetName(), "Monster_7");
  EXPECT_EQ(boss->GetMainObject(), model);
  EXPECT_EQ(model->GetTransform()->GetParent(), troopsRoot_->GetTransform());
  EXPECT_EQ(model->GetTransform()->Position(), orvessa::World::Coord2Pos(6000, 9000, 0));
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Init 7 Monster_7 0"});

  auto* collider = model->GetComponentInChildren<engine::BoxCollider>(true);
  ASSERT_NE(collider, nullptr);
  auto* tag = collider->GetSceneObject()->GetComponent<orvessa::ElementTag>();
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->ElementType(), orvessa::ElementTagType::Monster);
  EXPECT_EQ(tag->ID(), kId);
  EXPECT_EQ(tag->Root(), model);
  const float box = orvessa::TroopsMgr::BOX_SIZE_3DBOSS;
  EXPECT_EQ(collider->Size(), engine::Vector3(box, 0.5f, box));
  ASSERT_TRUE(boss->mboScript);
  EXPECT_EQ(boss->mboScript->GetSceneObject(), model);
  EXPECT_EQ(boss->mboScript->id, kId);
  EXPECT_TRUE(boss->mboScript->START_FLAG);

  const auto control = Run(R"(
    local c = boss.map3DBossControl
    return c.proceduralMonsterBoss == boss, c.status, c.atkFlag, c.atkIntervalTime
  )");
  EXPECT_TRUE(control[0].AsBool());
  EXPECT_EQ(control[1].AsInteger(), 1);
  EXPECT_FALSE(control[2].AsBool());
  EXPECT_DOUBLE_EQ(control[3].AsNumber(), 5.0);
  const engine::Animator* animator = boss->modeAnimator.Get();
  ASSERT_EQ(animator, model->GetComponent<engine::Animator>());
  ASSERT_EQ(animator->GetClips().size(), 2u) << "the clips stay";
  for (const engine::Animator::Clip& clip : animator->GetClips()) {
    EXPECT_TRUE(clip.events.empty()) << clip.name;
  }
  EXPECT_EQ(Played(*boss), "Idle 0");
}

// Out of a fight the model rests at 185 or 145 degrees, each drawn with equal chance; in a fight
// it keeps the template's facing and plays no attack until a battle rotation completes.
TEST_F(ProceduralMonsterBossTest, ArrivalFacingDependsOnTheFight) {
  ASSERT_TRUE(packed_);
  std::set<int> seen;
  for (int32_t seed = 1; seed <= 12; ++seed) {
    auto boss = LoadedBoss("status = 1", seed);
    const int yaw = static_cast<int>(std::lround(Yaw(*boss)));
    EXPECT_TRUE(yaw == 185 || yaw == 145) << "seed " << seed << ": " << yaw;
    seen.insert(yaw);
    boss->Destroy();
  }
  EXPECT_EQ(seen, (std::set<int>{145, 185}));

  auto boss = LoadedBoss("status = 1025, direction = 90");
  EXPECT_NEAR(Yaw(*boss), 0.0f, 0.01f) << "the template's facing";
  EXPECT_FALSE(Rotating(*boss));
  EXPECT_EQ(StepNoting(*boss, 12.0f), std::vector<std::string>{}) << "no attack yet";

  Run("boss:ChangedStatus(1028, false)");
  ASSERT_TRUE(Rotating(*boss));
  EXPECT_FALSE(boss->map3DBossControl->atkFlag);
  ASSERT_TRUE(StepUntilRotated(*boss));
  EXPECT_TRUE(boss->map3DBossControl->atkFlag) << "the completed battle rotation";
  EXPECT_NEAR(Yaw(*boss), 90.0f, 20.0f);
  EXPECT_EQ(StepNoting(*boss, 10.5f), (std::vector<std::string>{"Attack 3", "Attack 3"}))
      << "every 5 seconds";
}

// A staying boss turns back to exactly 180 degrees, unless it already faces there; the reset
// switches attacks off. A fight facing 180 entered while that turn runs starts no second one,
// another facing replaces it with a battle rotation that switches attacks on.
TEST_F(ProceduralMonsterBossTest, TheStayResetAndAFightEnteredDuringIt) {
  ASSERT_TRUE(packed_);
  struct Stay {
    float startYaw;
    bool rotates;
  };
  for (const Stay& c : {Stay{180.0f, false}, Stay{145.0f, true}}) {
    auto boss = LoadedBoss("status = 1");
    boss->ItemTran()->SetRotation(engine::Quaternion::Euler({0.0f, c.startYaw, 0.0f}));
    Run("boss:ChangedStatus(1, true)");
    EXPECT_EQ(Rotating(*boss), c.rotates) << c.startYaw;
    ASSERT_TRUE(StepUntilRotated(*boss));
    EXPECT_NEAR(Yaw(*boss), 180.0f, 0.01f) << c.startYaw;
    EXPECT_EQ(Played(*boss), "Idle 0");
    boss->Destroy();
  }

  struct Fight {
    int direction;
    bool attacksAfter;
    float yawAfter;
    float tolerance;
  };
  for (const Fight& c : {Fight{180, false, 180.0f, 0.01f}, Fight{90, true, 90.0f, 20.0f}}) {
    auto boss = LoadedBoss("status = 1, direction = " + std::to_string(c.direction));
    boss->ItemTran()->SetRotation(engine::Quaternion::Euler({0.0f, 145.0f, 0.0f}));
    Run("boss:ChangedStatus(1, true)");
    ASSERT_TRUE(Rotating(*boss));
    Run("boss:ChangedStatus(1028, false)");
    ASSERT_TRUE(StepUntilRotated(*boss));
    EXPECT_EQ(boss->map3DBossControl->atkFlag, c.attacksAfter) << c.direction;
    EXPECT_NEAR(Yaw(*boss), c.yawAfter, c.tolerance) << c.direction;
    boss->Destroy();
  }
}

// The animator actions: 1 and 2 the turns and 4 the dead pose on "Idle", 3 the attack; other
// numbers play nothing; a dead boss always holds the dead pose.
TEST_F(ProceduralMonsterBossTest, AnimatorActionsAndTheDeadPose) {
  ASSERT_TRUE(packed_);
  auto boss = LoadedBoss("status = 1");
  struct Case {
    int action;
    const char* alive;
  };
  const Case cases[] = {{0, "Idle 0"}, {1, "Idle 1"},   {2, "Idle 2"},   {3, "Attack 3"},
                        {4, "Idle 4"}, {5, "Attack 3"}, {-1, "Attack 3"}};
  Run("boss:PlayAnim(0)");
  for (const Case& c : cases) {
    if (c.action == 5) Run("boss:PlayAnim(3)");
    Run("boss:PlayAnim(" + std::to_string(c.action) + ")");
    EXPECT_EQ(Played(*boss), c.alive) << c.action;
  }
  Run("boss:ChangedStatus(8, false)");
  EXPECT_EQ(Played(*boss), "Idle 4");
  for (int action : {0, 1, 2, 3, 5, -1}) {
    Run("boss:PlayAnim(3)");
    Run("boss:PlayAnim(" + std::to_string(action) + ")");
    EXPECT_EQ(Played(*boss), "Idle 4") << action;
  }
}

// Entering or changing a fight never stops the walking mover; a stay does. An attack while
// walking keeps the old target.
TEST_F(ProceduralMonsterBossTest, FightsNeverStopTheMover) {
  ASSERT_TRUE(packed_);
  auto boss = LoadedBoss("status = 4");
  orvessa::MapBiologyOperation* mover = boss->mboScript.Get();
  const std::vector<engine::Vector3> points = {orvessa::World::Coord2Pos(6000, 9000, 0),
                                               orvessa::World::Coord2Pos(60000, 9000, 0)};
  ASSERT_TRUE(mover->StartPath(points[0], nullptr, 100.0f, 0, nullptr, nullptr, nullptr, false,
                               &points, engine::Vector3()));
  Run("boss:ChangedStatus(1025, false) boss:Attack(99, 'city')");
  EXPECT_TRUE(mover->IsMove) << "4 to 1025";
  EXPECT_EQ(boss->targetID, 0) << "no attack target while walking";
  Run("boss:ChangedStatus(1028, false)");
  EXPECT_TRUE(mover->IsMove) << "1025 to 1028";
  Run("boss:ChangedStatus(1, false)");
  EXPECT_FALSE(mover->IsMove) << "a stay stops";
  Run("boss:Attack(99, 'city')");
  EXPECT_EQ(boss->targetID, 99);
  EXPECT_EQ(boss->targetType, "");
}

// In a fight a new direction turns the model (after normalising it); outside a fight only the
// data takes it. A boss that is not ready stores the direction as given.
TEST_F(ProceduralMonsterBossTest, TurningNormalisesAndRotatesOnlyInAFight) {
  ASSERT_TRUE(packed_);
  struct Case {
    int status;
    float dire;
    float stored;
    bool rotates;
  };
  const Case cases[] = {{1025, 450.0f, 90.0f, true},
                        {1028, -30.0f, 0.0f, true},
                        {1025, 0.0f, 0.0f, true},
                        {1, 90.0f, 90.0f, false}};
  for (const Case& c : cases) {
    auto boss = LoadedBoss("status = " + std::to_string(c.status));
    // Off its resting angle, so that a fight facing 0 is a turn too.
    boss->ItemTran()->SetRotation(engine::Quaternion::Euler({0.0f, 40.0f, 0.0f}));
    Run("boss:TurnTo(" + std::to_string(c.dire) + ", false)");
    EXPECT_FLOAT_EQ(boss->troopsData()->direction, c.stored) << c.dire;
    EXPECT_EQ(Rotating(*boss), c.rotates) << c.status << " " << c.dire;
    boss->Destroy();
  }
  auto waiting = NewBoss("status = 1025");
  Run("boss:TurnTo(450, false)");
  EXPECT_FLOAT_EQ(waiting->troopsData()->direction, 450.0f) << "kept as given before the model";
}

// The icon shows at far zoom and makes way for the model at near zoom; beyond the icon's last
// level nothing is wanted. The script hears "Destroy" and "Init" for each look.
TEST_F(ProceduralMonsterBossTest, TheZoomSwitchTradesIconAndModel) {
  ASSERT_TRUE(packed_);
  ZoomTo(2);
  auto boss = NewBoss("status = 1");
  EXPECT_EQ(boss->Prefab(), "BossIcon");
  ASSERT_TRUE(Generate(*boss));
  engine::SceneObject* icon = boss->Icon();
  EXPECT_EQ(icon->GetName(), "Monster_7");
  EXPECT_EQ(boss->GetMainObject(), icon);
  EXPECT_EQ(boss->ItemTran(), nullptr) << "the icon leaves the transform to the model";
  ASSERT_TRUE(boss->mboScript);
  EXPECT_EQ(boss->mboScript->GetSceneObject(), icon);
  EXPECT_FALSE(boss->mboScript->isBoxCollider);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Init 7 Monster_7 2"});

  ZoomTo(0);
  boss->CheckUpdatePrefabByLod(0);
  EXPECT_EQ(boss->Prefab(), "BossModel");
  EXPECT_TRUE(boss->IsNeedUpate());
  ASSERT_TRUE(Generate(*boss));
  EXPECT_EQ(boss->Icon(), nullptr);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Destroy 7 nil 0", "Init 7 Monster_7 0"}));

  ZoomTo(3);
  boss->CheckUpdatePrefabByLod(3);
  EXPECT_EQ(boss->Prefab(), "") << "the icon holds up to level 2";
  EXPECT_EQ(boss->oldLod, 3);
}

// Leaving sight hides the model, coming back shows it in its idle pose. Destruction gives the
// model back after the script's "Destroy", lets the controller go of the boss and names a test
// monster in the log; an icon arriving after that goes straight back to the asset cache.
TEST_F(ProceduralMonsterBossTest, SightAndDestruction) {
  ASSERT_TRUE(packed_);
  auto boss = LoadedBoss("status = 1");
  TakeCalls();
  engine::SceneObject* model = boss->ItemObj();
  boss->ChangeInSight(false);
  EXPECT_FALSE(model->ActiveSelf());
  Run("boss:PlayAnim(3)");
  boss->ChangeInSight(true);
  EXPECT_TRUE(model->ActiveSelf());
  EXPECT_EQ(Played(*boss), "Idle 0");

  orvessa::World::TestMonsters = {kId};
  orvessa::Map3DBossControl* control = boss->map3DBossControl.Get();
  Run("boss:Destroy()");
  EXPECT_TRUE(log_.Contains("-- Destroy Monster id:7"));
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Destroy 7 Monster_7 0"});
  EXPECT_EQ(boss->ItemObj(), nullptr);
  EXPECT_EQ(boss->ItemTran(), nullptr);
  EXPECT_FALSE(boss->ReadyState());
  EXPECT_EQ(control->proceduralMonsterBoss(), nullptr);

  // A load in flight when the boss went.
  ZoomTo(2);
  boss->CheckUpdatePrefabByLod(2);
  engine::Routine routine = boss->Generate();
  ASSERT_TRUE(routine.RunToEnd(3));
  boss->Destroy();
  StepFrames(10);
  EXPECT_EQ(boss->Icon(), nullptr);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{});
}

// A model template without mover or animator still makes a ready boss: a mover and an animator
// (without a controller, so no clip events to remove) are added.
TEST_F(ProceduralMonsterBossTest, AModelWithoutMoverOrAnimatorGetsThem) {
  ASSERT_TRUE(packed_);
  auto boss = NewBoss("status = 1", "BossPlain");
  ASSERT_TRUE(Generate(*boss));
  EXPECT_TRUE(boss->ReadyState());
  EXPECT_TRUE(log_.Contains("has no MapBiologyOperation; one is added"));
  ASSERT_TRUE(boss->mboScript);
  EXPECT_EQ(boss->mboScript->id, kId);
  ASSERT_TRUE(boss->modeAnimator);
  EXPECT_FALSE(boss->modeAnimator->HasController());
  EXPECT_EQ(Played(*boss), "Idle 0");
}

}  // namespace
}  // namespace boss_test
