/*
 * Checks how a creature on the map gets, shows, moves and gives back its main object. The usual
 * path is to set a creature up with an id, a template and a scale, run its routine, and then step
 * frames until the object arrives, because the load outlasts the routine. Settings made before the
 * arrival have to be applied when it happens. The last tests cover the ways out: release to the
 * pool, loss of the template, and destruction during a load.
 */
#include "world/objects/ProceduralCreature.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "resources/cache/PrefabPool.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/ProceduralScriptClasses.h"
#include "world/StreamedObjectFixture.h"
#include "world/objects/WorldObjectPool.h"

namespace {

using world_objects_test::StreamedObjectFixture;
using world_objects_test::TestCreature;

class ProceduralCreatureTest : public StreamedObjectFixture {
 protected:
  // A creature at the view tile showing "CreatureBody" at scale 2.
  std::shared_ptr<TestCreature> MakeCreature(const std::string& prefab = "CreatureBody") {
    auto creature = std::make_shared<TestCreature>();
    // The 9 comes back in the object's name, "Creature_9", and the 2 as its local scale.
    creature->Setup(9, prefab, 2.0f);
    creature->SetPos(kTileFive, kTileFive);
    return creature;
  }
  // Hands the creature to the scripts as the global `name`.
  void SetGlobal(const char* name, const std::shared_ptr<orvessa::ProceduralCreature>& creature) {
    lua_State* L = lua_.Raw();
    // The push leaves one value on the Lua stack and lua_setglobal pops it, so the stack is as
    // high afterwards as before. The base type is pushed because scripts know the creature as
    // ProceduralCreature.
    lua::Stack<std::shared_ptr<orvessa::ProceduralCreature>>::Push(L, creature);
    lua_setglobal(L, name);
  }
  bool WaitCreature(const TestCreature& creature) {
    for (int i = 0; i < 20 && !creature.IsLoaded(); ++i) Step();
    // EXPECT is used because a fatal assertion cannot return a value; the result lets the caller
    // stop with ASSERT_TRUE before it uses a null main object.
    EXPECT_TRUE(creature.IsLoaded()) << "no main object arrived";
    return creature.IsLoaded();
  }
};

TEST_F(ProceduralCreatureTest, ALoadedCreatureIsNamedPlacedScaledTintedAndAnnouncedOnce) {
  ASSERT_TRUE(packed_);
  auto creature = MakeCreature();
  EXPECT_EQ(creature->ElementType, orvessa::ElementTagType::Creature);
  creature->SetAlwasyInSight(true);
  // The colour is set while there is no sprite yet, so the creature has to keep it and tint the
  // object on arrival. The red of 0 checked below shows that it did.
  creature->UpdateColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  int heardInCpp = 0;
  creature->OnObjectLoaded().AddListener([&heardInCpp](engine::SceneObject*) { ++heardInCpp; });
  // The scripts add their listener through the creature's event.
  SetGlobal("creature", creature);
  testing_support::RunChunk(lua_, R"(
    heard = {}
    creature.OnObjectLoaded:AddListener(function(o) heard[#heard + 1] = o.Name end)
  )");

  RunRoutine(*creature);
  ASSERT_TRUE(WaitCreature(*creature));
  engine::SceneObject* main = creature->MainObject();
  EXPECT_EQ(main->GetName(), "Creature_9");
  EXPECT_FLOAT_EQ(main->GetTransform()->LocalPosition().x, 990.0f);
  EXPECT_FLOAT_EQ(main->GetTransform()->LocalScale().y, 2.0f);
  EXPECT_TRUE(main->ActiveSelf());
  EXPECT_FLOAT_EQ(main->GetComponent<engine::SpriteRenderer>()->GetColor().r, 0.0f);
  EXPECT_EQ(heardInCpp, 1);
  EXPECT_EQ(testing_support::TakeList(lua_, "heard"), std::vector<std::string>{"Creature_9"});
  // The listeners are dropped once they have been called. That is why the second instance below is
  // announced neither to C++ nor to the scripts.
  EXPECT_EQ(creature->OnObjectLoaded().ListenerCount(), 0);

  // Every run requests a new instance, which replaces the old one; nobody is told again.
  engine::Ref<engine::SceneObject> first(main);
  creature->SetIsNeedUpate(true);
  RunRoutine(*creature);
  // The old object stays in place until the new one has arrived, so the pointer goes straight from
  // one to the other and is not null in between. The old object itself is gone a frame later,
  // which only a Ref can show.
  for (int i = 0; i < 20 && creature->MainObject() == first.Get(); ++i) Step();
  EXPECT_NE(creature->MainObject(), nullptr);
  EXPECT_NE(creature->MainObject(), first.Get());
  Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(heardInCpp, 1);
  EXPECT_TRUE(testing_support::TakeList(lua_, "heard").empty());
}

TEST_F(ProceduralCreatureTest, ALoadedCreatureTakesItsOwnersVisibilityOrItsOwnSightTest) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* what;
    int owner;  // -1 none, 0 out of sight, 1 in sight
    bool always;
    bool inCameraRect;
    bool active;
  };
  // An owner decides first: the second row stays off although the creature is always in sight and
  // inside the rectangle. Without an owner, being always in sight is enough, and only then does
  // the camera's rectangle count.
  const Case cases[] = {
      {"an owner in sight", 1, false, false, true},
      {"an owner out of sight, the creature always in sight", 0, true, true, false},
      {"no owner, always in sight", -1, true, false, true},
      {"no owner, inside the camera's rectangle", -1, false, true, true},
      {"no owner, outside the camera's rectangle", -1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto creature = MakeCreature();
    creature->SetAlwasyInSight(c.always);
    std::shared_ptr<world_objects_test::TestElement> owner;
    if (c.owner >= 0) {
      owner = MakeElement();
      owner->ChangeInSight(c.owner == 1);
      owner->Attach(creature);
    }
    // The camera's test rectangle around the view centre, or one far away.
    if (!c.inCameraRect) creature->SetPos(kTileFive * 4, kTileFive * 4);
    orvessa::CameraManager::Instance()->MakeCameraTestRect(0.0f);
    RunRoutine(*creature);
    ASSERT_TRUE(WaitCreature(*creature));
    EXPECT_EQ(creature->MainObject()->ActiveSelf(), c.active);
    if (owner) owner->UnAttach(creature);
  }
}

TEST_F(ProceduralCreatureTest, ReleasingAnOwnedCreatureReportsTheOwnerAndStillPoolsIt) {
  auto owner = MakeElement();
  // Two out, so that the pool (one above its size at first) has room for one.
  std::shared_ptr<orvessa::ProceduralCreature> other = orvessa::WorldObjectPool::SpawnCreature();
  std::shared_ptr<orvessa::ProceduralCreature> creature = orvessa::WorldObjectPool::SpawnCreature();
  owner->Attach(creature);
  creature->Release();
  log_.Clear();
  orvessa::WorldObjectPool::ReleaseCreature(creature);
  ASSERT_EQ(log_.Errors().size(), 1u);
  // The pairs are type and id. The owner is an element, type 2, with id 42; the creature was
  // spawned but never set up, so its id is still 0.
  EXPECT_NE(log_.Errors()[0].find("Found owner after destroy owner:2/42  this:6/0 "),
            std::string::npos);
  EXPECT_EQ(orvessa::WorldObjectPool::SpawnCreature(), creature) << "pooled all the same";
}

TEST_F(ProceduralCreatureTest, ReleaseUnsubscribesOnceAndMovementMovesTheMainObject) {
  ASSERT_TRUE(packed_);
  auto creature = MakeCreature();
  creature->SetAlwasyInSight(true);
  int removed = 0;
  creature->Init([&removed] { ++removed; });
  RunRoutine(*creature);
  ASSERT_TRUE(WaitCreature(*creature));
  engine::SceneObject* main = creature->MainObject();

  creature->OnAgentMoving(engine::Vector3(12.0f, 0.0f, 30.0f));
  EXPECT_FLOAT_EQ(main->GetTransform()->Position().x, 12.0f);
  EXPECT_EQ(creature->Tile(), orvessa::World::Pos2TileXZ(12.0f, 30.0f));
  creature->UpdatePos(kTileFive, kTileFive + 6000);
  // 6000 map units are six tiles of 6 world units: 990 + 36 = 1026.
  EXPECT_FLOAT_EQ(main->GetTransform()->LocalPosition().z, 1026.0f);

  creature->Release();
  creature->Release();
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(creature->IsReleased());
}

TEST_F(ProceduralCreatureTest, WithoutTemplateTheRoutineTakesTheMainObjectDown) {
  ASSERT_TRUE(packed_);
  auto creature = MakeCreature();
  creature->SetAlwasyInSight(true);
  RunRoutine(*creature);
  ASSERT_TRUE(WaitCreature(*creature));
  engine::Ref<engine::SceneObject> main(creature->MainObject());
  // Setting the creature up again does not touch the object already shown. Refresh raises the
  // update flag, and the object is taken down when the routine runs; the Ref turns empty a frame
  // later.
  creature->Setup(9, "", 2.0f);
  creature->Refresh(1, 2);
  EXPECT_TRUE(creature->IsNeedUpate());
  RunRoutine(*creature);
  EXPECT_FALSE(creature->IsLoaded());
  Step();
  EXPECT_FALSE(main);
}

TEST_F(ProceduralCreatureTest, ALoadThatCompletesAfterDestroyGoesBackToTheCache) {
  ASSERT_TRUE(packed_);
  auto creature = MakeCreature("ElemPooled");
  RunRoutine(*creature);
  // No frame has passed since the routine ran, so the load is still open. Its instance belongs to
  // nobody when it arrives, and the stack count of 1 shows that it was returned and not leaked.
  creature->Destroy();
  StepFrames(20);
  EXPECT_FALSE(creature->IsLoaded());
  EXPECT_EQ(orvessa::PrefabPool::GetStackCount("Prefabs/ElemPooled.prefab"), 1);
}

}  // namespace
