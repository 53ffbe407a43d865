// The scout's generation over the real asset cache, its one drawn unit and "Init", its move
// effect, its failures at root arrival and its position updates handed to the far-zoom symbol.
#include "marches/ScoutItem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScoutFixture.h"
#include "battle/ArenaMgr.h"
#include "marches/MapBiologyOperation.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/BoxCollider.h"
#include "world/ElementTag.h"
#include "world/World.h"

namespace scouts_test {
namespace {

using orvessa::ScoutItem;
using orvessa::TroopsMgr;

// Adds nothing of its own. The tests drive scouts through the fixture's SendReady, Send,
// StepFrames and ZoomTo, and read results back through Child, TakeCalls and log_.
class ScoutItemTest : public ScoutFixture {};

// No error line of the scout code (the fixture's unit template has no sprite sheet, which the
// unit reports on its own).
void ExpectNoScoutErrors(const std::vector<std::string>& errors) {
  for (const std::string& line : errors) {
    // The name is looked for anywhere in the line, because a message may mention it after other
    // text.
    EXPECT_EQ(line.find("ScoutItem"), std::string::npos) << line;
    // rfind with start 0 can only match at the beginning, so this refuses lines that start with
    // "~Error" and lets the word pass further on.
    EXPECT_NE(line.rfind("~Error", 0), 0u) << line;
  }
}

// A scout set up by hand, outside the registry.
class BareScout : public ScoutItem {
 public:
  // _id is not reachable from a test on a plain ScoutItem. Setting it here gives the scout the id
  // its root would be named after, without listing it in the manager.
  void SetId(int64_t id) { _id = id; }
};

// Compares axis by axis with an absolute tolerance of 0.0001, so rounding in the grid and angle
// conversions does not fail a test.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

TEST_F(ScoutItemTest, TheRootTemplateFollowsTheUnitTypeAndIsSetUpUnderTheManager) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* changes;
    int64_t id;
    orvessa::UnitType type;
    bool cartTemplate;  // the cart's root carries the child "Cart"
  };
  // NONE removes the key and 0 is passed as it stands; both must end as a Scout. Only the
  // Transport row may get the template that has a "Cart" child.
  const Case cases[] = {
      {"{unitType = 2}", 301, orvessa::UnitType::Transport, true},
      {"{unitType = NONE}", 302, orvessa::UnitType::Scout, false},
      {"{unitType = 0}", 303, orvessa::UnitType::Scout, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.changes);
    const std::shared_ptr<ScoutItem> scout = SendReady(c.id, c.changes);
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(scout->GetUnitType(), c.type);
    engine::SceneObject* root = scout->ItemObj();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "scout_" + std::to_string(c.id));
    EXPECT_EQ(Child(*scout, "Cart") != nullptr, c.cartTemplate);
    // The root must hang under the manager's TroopsRoot, not under TroopsUnitRoot, which the
    // failure test further down takes away.
    EXPECT_EQ(root->GetTransform()->GetParent(), manager_->TroopsRoot.Get());
    ExpectNear(root->GetTransform()->LocalPosition(),
               TroopsMgr::GetWorldPositionByGridPosition({6000, 9000}), "root place");
    EXPECT_EQ(scout->effectRoot(), Child(*scout, "Effects")->GetTransform());
    EXPECT_EQ(scout->moveEffect(), Child(*scout, "Effects/Trail"));
    EXPECT_EQ(scout->GetMainObject(), root);
    // The lookup by id has to give the very object the scout holds, not a second copy of the
    // template.
    EXPECT_EQ(TroopsMgr::GetScoutObj(c.id), root);
  }
  // The whole call list is compared, so each of the three scouts must cause exactly one "Init", in
  // the order they were sent. A repeated call would fail here as well.
  EXPECT_EQ(TakeCalls(), "Init 301 p2,Init 302 p2,Init 303 p2");
  ExpectNoScoutErrors(log_.Errors());
}

TEST_F(ScoutItemTest, ACartLoadsItsOwnTemplateAndAScoutTheManagersRootTemplate) {
  ASSERT_TRUE(packed_);
  // Only one of the two templates exists at a time: the other root never arrives.
  manager_->troopsRootPrefabPath = "prefabs/troop/absent.prefab";
  // The cart still becomes ready although the manager's root path now leads nowhere, which shows
  // that it does not read that path.
  const std::shared_ptr<ScoutItem> cart = SendReady(311, "{unitType = 2}");
  ASSERT_NE(cart, nullptr);
  // This scout's template cannot arrive, so it is only sent, and the test steps a fixed ten frames
  // instead of expecting it to become ready.
  const std::shared_ptr<ScoutItem> scout = Send(312);
  ASSERT_NE(scout, nullptr);
  StepFrames(10);
  EXPECT_EQ(scout->ItemObj(), nullptr);
  EXPECT_FALSE(scout->ReadyState());
  // A scout that exists but has no root yet is answered with null, so callers must be ready for
  // that between sending and arrival.
  EXPECT_EQ(TroopsMgr::GetScoutObj(312), nullptr);
}

TEST_F(ScoutItemTest, TheOneUnitStandsTiltedUnderTheRootAndTheColliderIsTaggedAsAnElement) {
  ASSERT_TRUE(packed_);
  const std::shared_ptr<ScoutItem> scout = SendReady(201);
  ASSERT_NE(scout, nullptr);
  // The unit object's name carries row -1 and column -1, the same values checked in the unit data
  // below. Changing how the name is built breaks this lookup.
  engine::SceneObject* unitObject = Child(*scout, "go_r-1_c-1_a1");
  ASSERT_NE(unitObject, nullptr);
  ASSERT_EQ(scout->GetTroopsUnits().size(), 1u);
  orvessa::TroopsUnit* unit = scout->GetTroopsUnits()[0].Get();
  // The entry in the scout's list and the component on the child must be one and the same unit.
  ASSERT_EQ(unit, unitObject->GetComponent<orvessa::TroopsUnit>());
  EXPECT_EQ(unit->unitType, orvessa::UnitType::Scout);
  EXPECT_EQ(unit->UnitData()->viewSoldierID, kScoutSoldier);
  EXPECT_EQ(unit->UnitData()->row, -1);
  EXPECT_EQ(unit->UnitData()->column, -1);
  EXPECT_EQ(unit->UnitData()->index, -1);
  const engine::Quaternion tilt = engine::Quaternion::Euler(45.0f, 0.0f, 0.0f);
  // A quaternion and its negative describe the same rotation, hence the absolute value. A dot
  // product above 0.99999 allows a difference of about half a degree.
  EXPECT_GT(std::abs(engine::Quaternion::Dot(unitObject->GetTransform()->Rotation(), tilt)),
            0.99999f);
  EXPECT_EQ(unitObject->GetTransform()->LocalScale(), engine::Vector3::One());

  // With this template the tag sits on the root itself; in the test with two effect children it
  // sits on "Body". In both cases its Root() is the scout's root object.
  const auto* tag = scout->ItemObj()->GetComponent<orvessa::ElementTag>();
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->ElementType(), orvessa::ElementTagType::Element);
  EXPECT_EQ(tag->ID(), 201);
  EXPECT_EQ(tag->Root(), scout->ItemObj());

  EXPECT_EQ(TakeCalls(), "Init 201 p2");
  EXPECT_EQ(InitRoot(), scout->ItemObj());
  EXPECT_TRUE(scout->AutoCalculateDirection);
}

TEST_F(ScoutItemTest, AnEffectRootWithTwoChildrenGivesNoMoveEffectAndTheEffectCallsDoNothing) {
  ASSERT_TRUE(packed_);
  // The path has to be changed before the scout is sent, since the template is chosen while the
  // scout is generated.
  manager_->troopsRootPrefabPath = kScoutTwo;
  const std::shared_ptr<ScoutItem> scout = SendReady(202);
  ASSERT_NE(scout, nullptr);
  ASSERT_NE(scout->effectRoot(), nullptr);
  EXPECT_EQ(scout->effectRoot()->GetSceneObject()->GetName(), "Effects");
  // The child called "Trail" is there, but with two children under the effect root none is picked,
  // so the name alone does not decide.
  EXPECT_EQ(scout->moveEffect(), nullptr);
  // The collider sits on an inactive child; the tag finds it all the same.
  const auto* tag = Child(*scout, "Body")->GetComponent<orvessa::ElementTag>();
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->ElementType(), orvessa::ElementTagType::Element);
  EXPECT_EQ(tag->ID(), 202);
  EXPECT_EQ(tag->Root(), scout->ItemObj());
  engine::SceneObject* trail = Child(*scout, "Effects/Trail");
  ASSERT_NE(trail, nullptr);
  const engine::Vector3 before = trail->GetTransform()->LocalPosition();
  // Both calls must cope with a missing move effect. The same status shows and places the effect
  // when the root has a single effect child.
  scout->SetMoveEffectActive(4);
  scout->SetMoveEffectDire();
  EXPECT_TRUE(trail->ActiveSelf());
  EXPECT_EQ(trail->GetTransform()->LocalPosition(), before);
}

TEST_F(ScoutItemTest, TheMoveEffectTrailsBehindInTheWalkingStatusesOnly) {
  ASSERT_TRUE(packed_);
  const std::shared_ptr<ScoutItem> scout = SendReady(203);
  ASSERT_NE(scout, nullptr);
  engine::SceneObject* trail = scout->moveEffect();
  ASSERT_NE(trail, nullptr);
  struct Case {
    int32_t status;
    float direction;
    bool shown;
    float placedFor;  // the heading the effect is placed for
  };
  // 1028 is 1024 + 4 and 25604 is 16384 + 8192 + 1024 + 4: both contain the 4 and still hide the
  // effect, while 16388, which is 16384 + 4, shows it. A test for the 4 alone would therefore be
  // wrong. Heading 400 must be treated as 40.
  const Case cases[] = {
      {1028, 90.0f, false, 0.0f},  {4, 90.0f, true, 90.0f},          {4, 400.0f, true, 40.0f},
      {2097152, 0.0f, true, 0.0f}, {67108864, 180.0f, true, 180.0f}, {8388608, 90.0f, false, 0.0f},
      {25604, 90.0f, false, 0.0f}, {16388, 300.0f, true, 300.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " at " + std::to_string(c.direction));
    // The heading is set first because SetMoveEffectActive also places the effect:
    // SetMoveEffectDire is not called here, yet the new position is expected.
    scout->mapBiologyData->direction = c.direction;
    scout->SetMoveEffectActive(c.status);
    EXPECT_EQ(trail->ActiveSelf(), c.shown);
    // A hidden effect is not checked for its place, so placedFor is just a filler 0 in those rows.
    if (!c.shown) continue;
    // One unit (row -1) and no offset table: 1 unit behind along the heading.
    const float radians = c.placedFor * 3.14159265f / 180.0f;
    // At heading 90 this is (-1, 0, 0); at 40 it is about (-0.643, 0, -0.766).
    ExpectNear(trail->GetTransform()->LocalPosition(),
               {-std::sin(radians), 0.0f, -std::cos(radians)}, "behind");
    // The effect is turned a quarter further than the heading, wrapped to one turn: heading 300
    // gives 390, which becomes 30.
    const engine::Quaternion facing =
        engine::Quaternion::Euler(0.0f, std::fmod(c.placedFor + 90.0f, 360.0f), 0.0f);
    EXPECT_GT(std::abs(engine::Quaternion::Dot(trail->GetTransform()->Rotation(), facing)),
              0.99999f);
  }
}

TEST_F(ScoutItemTest, AStatusFromTheScriptsShowsOrHidesTheMoveEffect) {
  ASSERT_TRUE(packed_);
  const std::shared_ptr<ScoutItem> scout = SendReady(204);
  ASSERT_NE(scout, nullptr);
  engine::SceneObject* trail = scout->moveEffect();
  ASSERT_NE(trail, nullptr);
  EXPECT_TRUE(trail->ActiveSelf());  // created walking (status 4)
  // The script update alone must reach the effect; the test does not call the scout directly.
  Run("TroopsMgr.UpdateScoutData({id = 204, status = 1028})");
  EXPECT_FALSE(trail->ActiveSelf());
  Run("TroopsMgr.UpdateScoutData({id = 204, status = 4})");
  EXPECT_TRUE(trail->ActiveSelf());
}

TEST_F(ScoutItemTest, TheMoveEffectStaysWhereItIsInTheArenaScene) {
  ASSERT_TRUE(packed_);
  const std::shared_ptr<ScoutItem> scout = SendReady(205);
  ASSERT_NE(scout, nullptr);
  engine::SceneObject* trail = scout->moveEffect();
  const engine::Vector3 before = trail->GetTransform()->LocalPosition();
  // The flag is static and shared by all scouts, so it is switched back before the check and
  // cannot leak into later tests.
  orvessa::ArenaMgr::B_INARENA = true;
  scout->mapBiologyData->direction = 90.0f;
  scout->SetMoveEffectDire();
  orvessa::ArenaMgr::B_INARENA = false;
  EXPECT_EQ(trail->GetTransform()->LocalPosition(), before);
}

TEST_F(ScoutItemTest, ARootArrivingWithoutTheUnitRootOrWithoutDataIsGivenBack) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* what;
    bool withUnitRoot;
    bool withData;
    const char* line;
    bool isError;
  };
  // Both texts begin with "Error:", but missing data is logged as a warning and only the missing
  // unit root as an error, so isError picks the list to search.
  const Case cases[] = {
      {"no unit root", false, true,
       "Error: Create 'ScoutItem' fail in 'IEnumerator Generate'! the 'parent=TroopsUnitRoot' is "
       "null!\n",
       true},
      {"no data", true, false, "Error: Create 'ScoutItem' fail scoutData is null!\n", false},
  };
  // Kept so that the manager gets its own unit root back after the case that clears it.
  const engine::Ref<engine::Transform> unitRoot = manager_->TroopsUnitRoot;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Lines left by the previous case must not satisfy this one.
    log_.Clear();
    manager_->TroopsUnitRoot = c.withUnitRoot ? unitRoot : engine::Ref<engine::Transform>();
    auto scout = std::make_shared<BareScout>();
    scout->SetId(400);
    scout->SetPos(6000, 9000);
    scout->SetUnitType(orvessa::UnitType::Scout);
    if (c.withData) scout->SetMapBiologyData(std::make_shared<orvessa::MapBiologyData>());
    // Generate is a coroutine; the manager runs it, and the frames stepped next give the root time
    // to arrive before the failure is checked.
    manager_->InvokeStartCoroutine(scout->Generate());
    StepFrames(10);
    EXPECT_EQ(scout->ItemObj(), nullptr);
    EXPECT_FALSE(scout->ReadyState());
    const std::vector<std::string> lines = c.isError ? log_.Errors() : log_.Warnings();
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(c.line)), lines.end());
    // The root went back: no scout object is left in the scene.
    EXPECT_EQ(engine::SceneObject::Find("scout_400"), nullptr);
  }
  manager_->TroopsUnitRoot = unitRoot;
  // Neither failed scout may have reached the scripts with an "Init".
  EXPECT_EQ(TakeCalls(), "");
}

TEST_F(ScoutItemTest, APositionUpdateMovesTheSymbolFromLevelTwoOnly) {
  ASSERT_TRUE(packed_);
  // The symbol manager and the scout are both created at level 0; the symbol is awaited only after
  // the zoom to level 2.
  ZoomTo(0);
  engine::SceneObject::Create("Symbols")
      ->AddComponent<orvessa::TroopsItemLod2>()
      ->troopsItemLod2Path = kScoutSymbol;
  const std::shared_ptr<ScoutItem> scout = SendReady(206);
  ASSERT_NE(scout, nullptr);
  ZoomTo(2);
  // The symbol record is listed once its object has arrived.
  for (int frame = 0; frame < 30 && !orvessa::TroopsItemLod2::GetTroopsItemLod2(206); ++frame) {
    StepFrames(1);
  }
  const std::shared_ptr<orvessa::Tilod2item> symbol =
      orvessa::TroopsItemLod2::GetTroopsItemLod2(206);
  ASSERT_NE(symbol, nullptr);
  // The symbol's object and its mover, walking a straight line along map x.
  engine::SceneObject* symbolObject = engine::SceneObject::Create("Symbol");
  symbol->SetLod2Obj(symbolObject);
  auto* mover = symbolObject->AddComponent<orvessa::MapBiologyOperation>();
  symbol->mboScript = engine::Ref<orvessa::MapBiologyOperation>(mover);
  mover->Points = std::vector<engine::Vector3>{orvessa::World::Coord2Pos(0, 0, 0),
                                               orvessa::World::Coord2Pos(20000, 0, 0),
                                               orvessa::World::Coord2Pos(40000, 0, 0)};

  struct Case {
    int level;
    int32_t x;
    bool symbolFollows;
  };
  // Level 2 first: coming back to it would restart the symbol's own walk over these points.
  const Case cases[] = {{2, 25000, true}, {1, 25000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ZoomTo(c.level);
    // Parked away from the route before each update, so that a move, or the lack of one, can be
    // told apart.
    symbolObject->GetTransform()->SetPosition({-5, 0, -5});
    const engine::Vector3 nextBefore = mover->GetNextMovePoint();
    Run("TroopsMgr.UpdateScoutData({id = 206, x = " + std::to_string(c.x) + ", z = 0})");
    const engine::Vector3 world = orvessa::World::Coord2Pos(c.x, 0, 0);
    // The root follows the update at both levels; only the symbol depends on the zoom.
    ExpectNear(scout->ItemTran()->LocalPosition(), world, "root");
    if (c.symbolFollows) {
      ExpectNear(symbolObject->GetTransform()->Position(), world, "symbol");
      // On the second segment: the mover walks on toward the third point.
      EXPECT_EQ(mover->GetNextMovePoint(), (*mover->Points)[2]);
    } else {
      ExpectNear(symbolObject->GetTransform()->Position(), {-5, 0, -5}, "symbol");
      EXPECT_EQ(mover->GetNextMovePoint(), nextBefore);
    }
  }
}

}  // namespace
}  // namespace scouts_test
