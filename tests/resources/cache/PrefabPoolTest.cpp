/*
 * Checks the prefab pool from C++: spawning and returning instances, nested returns, timed
 * cleaning, failures, and the hidden root that idle objects wait under. The fixture keeps
 * templates in a map that the Load hook reads, so a path missing from the map acts as a failed
 * load. A spawned instance finds its way back through the pool name on its PrefabPoolItem, whose
 * Disable returns it. A NoticeRecorder on each template writes spawn and unspawn notices to a
 * shared list, which the tests empty between steps. Idle time comes from the fixture's clock,
 * moved by hand.
 */
#include "resources/cache/PrefabPool.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings/LayerUtil.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/Instantiate.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/PrefabPoolItem.h"
#include "resources/cache/PrefabPoolTestSupport.h"
#include "sprites/SpriteResourceMgr.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using orvessa::PrefabPool;
using orvessa::PrefabPoolItem;
using orvessa::PrefabTemplateSource;
using prefab_pool_testing::NoticeRecorder;

// One string serves as the load path, the name of the group and the _poolName of the instances.
constexpr const char* kSoldier = "units/soldier";

// A player with a few loaded templates that the pool loads by asset path. A template is a
// detached object tree, as the asset cache holds them.
class PrefabPoolTest : public testing_support::PlayerFixture {
 protected:
  PrefabPoolTest() {
    orvessa::RegisterResourcesSubsystem();
    // The layer gets its name before LayerUtil::Init runs, and the cache root is later expected on
    // layer 8.
    engine::LayerMask::SetLayerName(8, "Cached No Draw");
    orvessa::LayerUtil::Init();
    engine::TypeRegistry::Add(NoticeRecorder::StaticType());
    PrefabPool::ResetStatics();
    orvessa::SpriteResourceMgr::ResetStatics();
    // The record is shared by all recorders, so notices left by an earlier test would break the
    // exact comparisons below.
    NoticeRecorder::Record().clear();
    PrefabTemplateSource::Load = [this](const std::string& path) -> SceneObject* {
      auto found = templates_.find(path);
      return found == templates_.end() ? nullptr : found->second.Get();
    };
    AddTemplate(kSoldier, "Soldier");
  }
  ~PrefabPoolTest() override {
    // The hook captures this fixture and is dropped first, so nothing can call it while the rest
    // is reset.
    PrefabTemplateSource::Load = nullptr;
    PrefabPool::ResetStatics();
    orvessa::SpriteResourceMgr::ResetStatics();
    engine::LayerMask::Reset();
    // Clearing the flag by hand puts LayerUtil back to its state before Init, after the layer
    // names it was set up with are gone.
    orvessa::LayerUtil::inited = false;
  }

  // A pooled template named `name` at `path`, with a notice recorder.
  SceneObject* AddTemplate(const std::string& path, const std::string& name, bool pooled = true) {
    SceneObject* root = SceneObject::CreateDetached(name);
    // Cloning copies the name from the template, so instances know their group however they were
    // made. With pooled false there is no item, and such instances cannot be returned.
    if (pooled) root->AddComponent<PrefabPoolItem>()->_poolName = path;
    root->AddComponent<NoticeRecorder>();
    templates_[path] = root;
    return root;
  }

  static PrefabPoolItem* ItemOf(SceneObject* obj) { return obj->GetComponent<PrefabPoolItem>(); }
  static std::vector<std::string> TakeRecord() {
    // A moved-from vector has no guaranteed content, so it is cleared as well. Taking the record
    // empties it, and the next check sees just the notices since this call.
    std::vector<std::string> record = std::move(NoticeRecorder::Record());
    NoticeRecorder::Record().clear();
    return record;
  }

  std::map<std::string, Ref<SceneObject>> templates_;
};

TEST_F(PrefabPoolTest, AReturnedInstanceIsReusedActiveDetachedWithItsScaleAndTold) {
  SceneObject* first = PrefabPool::Spawn(kSoldier);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsInScene());
  EXPECT_EQ(ItemOf(first)->_poolName, kSoldier);
  EXPECT_EQ(TakeRecord(), std::vector<std::string>{"Soldier(Clone) spawn"});

  SceneObject* holder = SceneObject::Create("Holder");
  holder->GetTransform()->SetLocalPosition({5, 0, 0});
  // Moving and scaling the instance leaves traces that the next spawn must undo: it has to come
  // back without a parent and with scale 1, not 3.
  first->GetTransform()->SetParent(holder->GetTransform(), false);
  first->GetTransform()->SetLocalScale({3, 3, 3});

  ItemOf(first)->Disable();
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(first->GetTransform()->GetParent(), PrefabPool::CacheRoot());
  EXPECT_EQ(PrefabPool::GetStackCount(kSoldier), 1);
  EXPECT_EQ(TakeRecord(), std::vector<std::string>{"Soldier(Clone) unspawn"});

  // Placed somewhere under the idle root, it comes back detached at the same world place.
  first->GetTransform()->SetLocalPosition({1, 2, 3});
  SceneObject* again = PrefabPool::Spawn(kSoldier);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->ActiveInHierarchy());
  EXPECT_EQ(again->GetTransform()->GetParent(), nullptr);
  EXPECT_EQ(again->GetTransform()->Position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(again->GetTransform()->LocalScale(), Vector3::One());
  EXPECT_EQ(PrefabPool::GetStackCount(kSoldier), 0);
  EXPECT_EQ(TakeRecord(), std::vector<std::string>{"Soldier(Clone) spawn"});

  log_.Clear();
  PrefabPool::PrintPoolInfo();
  // s counts the clones made for the group and cur the idle ones. Two spawns used a single clone,
  // and it is out again, so the line reads s:1 cur:0.
  EXPECT_TRUE(log_.Contains("Pool count:1\n  units/soldier s:1 cur:0\n"));
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(PrefabPoolTest, AnObjectReturnedTwiceIsRefusedAndPooledOnce) {
  SceneObject* obj = PrefabPool::Spawn(kSoldier);
  ItemOf(obj)->Disable();
  TakeRecord();
  // Disable has already pooled the object, so this second return must neither push it again nor
  // notify it. A second push would let two callers be handed the same object.
  PrefabPool::UnSpawn(obj, kSoldier, ItemOf(obj));
  EXPECT_EQ(log_.CountContaining("PrefabPool : UnSpawn object already in stack = Soldier(Clone)"),
            1);
  EXPECT_EQ(PrefabPool::GetStackCount(kSoldier), 1);
  EXPECT_TRUE(TakeRecord().empty());  // no second notice

  EXPECT_EQ(PrefabPool::Spawn(kSoldier), obj);
  SceneObject* fresh = PrefabPool::Spawn(kSoldier);  // the stack is empty: a new clone
  EXPECT_NE(fresh, obj);
}

TEST_F(PrefabPoolTest, NestedPooledObjectsGoBackToTheirOwnGroupsWithTheirParent) {
  AddTemplate("units/flag", "Flag");
  AddTemplate("units/horse", "Horse");
  SceneObject* soldier = PrefabPool::Spawn(kSoldier);
  SceneObject* flag = PrefabPool::Spawn("units/flag");
  SceneObject* horse = PrefabPool::Spawn("units/horse");
  // The horse sits under a plain child of the soldier: it registers with the soldier.
  SceneObject* saddle = SceneObject::Create("Saddle");
  saddle->GetTransform()->SetParent(soldier->GetTransform(), false);
  // PrefabPool::SetParent also registers the moved object with the pooled parent above it, unlike
  // the plain transform call used for the saddle. That registration is what sends the flag and the
  // horse home along with the soldier.
  PrefabPool::SetParent(flag->GetTransform(), soldier->GetTransform());
  PrefabPool::SetParent(horse->GetTransform(), saddle->GetTransform());
  TakeRecord();

  ItemOf(soldier)->Disable();
  EXPECT_EQ(PrefabPool::GetStackCount(kSoldier), 1);
  EXPECT_EQ(PrefabPool::GetStackCount("units/flag"), 1);
  EXPECT_EQ(PrefabPool::GetStackCount("units/horse"), 1);
  EXPECT_EQ(PrefabPool::GetPoolCount(), 3);
  for (SceneObject* obj : {soldier, flag, horse}) {
    EXPECT_FALSE(obj->ActiveSelf()) << obj->GetName();
    EXPECT_EQ(obj->GetTransform()->GetParent(), PrefabPool::CacheRoot()) << obj->GetName();
  }
  // The saddle has no pool item, so it stays attached to the soldier while the horse under it is
  // taken out.
  EXPECT_EQ(saddle->GetTransform()->GetParent(), soldier->GetTransform());
  // The nested ones are told first, in registration order.
  EXPECT_EQ(TakeRecord(), (std::vector<std::string>{"Flag(Clone) unspawn", "Horse(Clone) unspawn",
                                                    "Soldier(Clone) unspawn"}));

  // Handed out again, the soldier holds nothing: returning it returns it alone.
  EXPECT_EQ(PrefabPool::Spawn(kSoldier), soldier);
  // A list left over from the first return would send the flag and the horse back again and log
  // errors for them; the final check on errors rules that out.
  ItemOf(soldier)->Disable();
  EXPECT_EQ(PrefabPool::GetStackCount("units/flag"), 1);
  EXPECT_EQ(PrefabPool::GetStackCount("units/horse"), 1);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(PrefabPoolTest, ANestedObjectThatLeavesOrIsRegisteredTwiceIsHandledByItsList) {
  AddTemplate("units/flag", "Flag");
  SceneObject* soldier = PrefabPool::Spawn(kSoldier);
  SceneObject* flag = PrefabPool::Spawn("units/flag");
  PrefabPool::SetParent(flag->GetTransform(), soldier->GetTransform());
  // Registering the same child twice is reported but still adds a second entry.
  PrefabPool::SetParent(flag->GetTransform(), soldier->GetTransform());
  EXPECT_EQ(log_.CountContaining("Already existed in subItems. Flag(Clone)," +
                                 std::to_string(flag->GetInstanceID())),
            1);

  // Listed twice, it is returned twice: the second return is refused by its group.
  ItemOf(soldier)->Disable();
  EXPECT_EQ(PrefabPool::GetStackCount("units/flag"), 1);
  EXPECT_EQ(log_.CountContaining("UnSpawn object already in stack = Flag(Clone)"), 1);

  // A nested object returned on its own leaves its parent's list.
  SceneObject* soldier2 = PrefabPool::Spawn(kSoldier);
  SceneObject* flag2 = PrefabPool::Spawn("units/flag");
  PrefabPool::SetParent(flag2->GetTransform(), soldier2->GetTransform());
  ItemOf(flag2)->Disable();
  EXPECT_EQ(PrefabPool::Spawn("units/flag"), flag2);  // out again, somewhere else
  // The flag has been handed out to someone else by now. A stale entry in the soldier's list would
  // pull it back, so it must still be active and its stack must stay empty.
  ItemOf(soldier2)->Disable();
  EXPECT_TRUE(flag2->ActiveSelf());
  EXPECT_EQ(PrefabPool::GetStackCount("units/flag"), 0);

  // A nested object destroyed before its parent goes back is skipped.
  SceneObject* soldier3 = PrefabPool::Spawn(kSoldier);
  PrefabPool::SetParent(flag2->GetTransform(), soldier3->GetTransform());
  // The soldier's list still refers to the flag when the flag is destroyed, so the return has to
  // check that a listed child is alive. From here on flag2 must not be dereferenced.
  engine::DestroyImmediate(flag2);
  log_.Clear();
  ItemOf(soldier3)->Disable();
  EXPECT_EQ(PrefabPool::GetStackCount("units/flag"), 0);
  EXPECT_FALSE(soldier3->ActiveSelf());
  EXPECT_TRUE(log_.Errors().empty());
}

// Returning the soldier returns the flag, whose own list names the soldier again. The chain has to
// end there, with one entry in each stack. RegisterChild is called directly, so the two transforms
// are not parented to each other.
TEST_F(PrefabPoolTest, TwoObjectsRegisteredUnderEachOtherGoBackOnceEach) {
  AddTemplate("units/flag", "Flag");
  SceneObject* soldier = PrefabPool::Spawn(kSoldier);
  SceneObject* flag = PrefabPool::Spawn("units/flag");
  ItemOf(soldier)->RegisterChild(ItemOf(flag));
  ItemOf(flag)->RegisterChild(ItemOf(soldier));

  ItemOf(soldier)->Disable();
  EXPECT_EQ(PrefabPool::GetStackCount(kSoldier), 1);
  EXPECT_EQ(PrefabPool::GetStackCount("units/flag"), 1);
  EXPECT_FALSE(soldier->ActiveSelf());
  EXPECT_FALSE(flag->ActiveSelf());
}

TEST_F(PrefabPoolTest, TryCleanPoolEmptiesOnlyGroupsIdleForTheCleanTime) {
  AddTemplate("units/flag", "Flag");
  AddTemplate("units/horse", "Horse");
  SceneObject* soldier = PrefabPool::Spawn(kSoldier);
  SceneObject* flag = PrefabPool::Spawn("units/flag");
  SceneObject* flag2 = PrefabPool::Spawn("units/flag");
  SceneObject* horse = PrefabPool::Spawn("units/horse");
  SceneObject* horse2 = PrefabPool::Spawn("units/horse");
  ItemOf(soldier)->Disable();
  ItemOf(flag)->Disable();
  // The horses go back one second after the soldier and the flag. When the clean runs at 60 s, the
  // first two groups have been idle for 60 s and the last return of a horse is 59 s old.
  Clock().AdvanceMonotonic(1.0);
  ItemOf(horse)->Disable();
  ItemOf(horse2)->Disable();
  EXPECT_EQ(PrefabPool::Spawn("units/horse"), horse2);  // one idle, one out again

  Clock().AdvanceMonotonic(59.0);  // soldier and flag groups: 60 s; nothing else returned
  // The handle tells whether the object still exists after it is destroyed, which the raw pointer
  // cannot. The stack is empty straight after the clean, but the handle is checked after a Step,
  // when deferred destruction has run.
  const Ref<SceneObject> idleFlag(flag);
  PrefabPool::TryCleanPool();
  EXPECT_EQ(PrefabPool::GetStackCount(kSoldier), 0);
  EXPECT_EQ(PrefabPool::GetStackCount("units/flag"), 0);
  Step();
  EXPECT_FALSE(idleFlag);
  EXPECT_TRUE(flag2->ActiveSelf());                        // instances out are not touched
  EXPECT_EQ(PrefabPool::GetStackCount("units/horse"), 1);  // a group with one out is never due

  ItemOf(flag2)->Disable();
  // The flag's return started a new idle period, and 59 s falls one second short of the clean
  // time, so it stays.
  Clock().AdvanceMonotonic(59.0);
  PrefabPool::TryCleanPool();
  EXPECT_EQ(PrefabPool::GetStackCount("units/flag"), 1);

  log_.Clear();
  PrefabPool::PrintPoolInfo();
  // The flag in the stack was made before the group was emptied, so it counts as idle but not as
  // made.
  EXPECT_TRUE(log_.Contains("  units/flag s:0 cur:1\n"));  // emptied groups count anew
}

TEST_F(PrefabPoolTest, TryCleanPoolStopsOnceTwoHundredObjectsWereDestroyed) {
  const std::vector<std::pair<std::string, int>> groups = {{"a", 150}, {"b", 60}, {"c", 10}};
  for (const auto& [path, count] : groups) {
    AddTemplate(path, path);
    std::vector<SceneObject*> out;
    out.reserve(static_cast<size_t>(count));
    // All instances are taken out before any goes back; returning them one by one would reuse a
    // single clone and leave a stack of 1.
    for (int i = 0; i < count; ++i) out.push_back(PrefabPool::Spawn(path));
    for (SceneObject* obj : out) ItemOf(obj)->Disable();
  }
  // Waiting exactly the clean time is enough to make a group due.
  Clock().AdvanceMonotonic(PrefabPool::CleanPoolTime);
  PrefabPool::TryCleanPool();
  EXPECT_EQ(PrefabPool::GetStackCount("a"), 0);
  // The total is compared with 200 between groups, not inside one: 150 after a is below it, so b
  // goes too and makes 210, and c keeps its 10.
  EXPECT_EQ(PrefabPool::GetStackCount("b"), 0);  // the group that reached the budget goes whole
  EXPECT_EQ(PrefabPool::GetStackCount("c"), 10);
  EXPECT_EQ(PrefabPool::GetPoolGroupCount(), (std::vector<std::string>{"0 a", "0 b", "10 c"}));

  // The forced clean takes the 10 objects the budget left behind.
  PrefabPool::ForceCleanPool();
  EXPECT_EQ(PrefabPool::GetPoolCount(), 0);
}

TEST_F(PrefabPoolTest, FailuresAreReportedAndChangeNothing) {
  EXPECT_EQ(PrefabPool::Spawn("units/missing"), nullptr);
  EXPECT_TRUE(log_.Contains("E:load prefab failed, prefab:units/missing\n"));
  // TrySpawn does not load a template; without a group it returns null even though the path is
  // valid.
  EXPECT_EQ(PrefabPool::TrySpawn(kSoldier), nullptr);  // no group yet
  EXPECT_EQ(PrefabPool::GetStackCount(kSoldier), 0);

  PrefabPool::UnSpawn(nullptr, kSoldier, nullptr);
  EXPECT_TRUE(log_.Contains("E:UnSpawn failed, by null Object units/soldier\n"));

  // A template that is not pooled still gives an instance, which cannot come back.
  AddTemplate("units/plain", "Plain", false);
  SceneObject* plain = PrefabPool::Spawn("units/plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(log_.Contains("E:not found PrefabPoolItem units/plain\n"));
  // The template has a recorder, but without a pool item no spawn notice reaches it.
  EXPECT_TRUE(TakeRecord().empty());
  PrefabPool::UnSpawn(plain, "units/plain", nullptr);
  EXPECT_TRUE(plain->ActiveSelf());
  EXPECT_EQ(PrefabPool::GetStackCount("units/plain"), 0);

  // While the application quits, returns leave objects where they are.
  SceneObject* soldier = PrefabPool::Spawn(kSoldier);
  // The sprite manager exists before the quit notice goes out, so it is there to receive it.
  ASSERT_NE(orvessa::SpriteResourceMgr::Instance(), nullptr);
  Player().NotifyQuit();
  log_.Clear();
  ItemOf(soldier)->Disable();
  EXPECT_TRUE(soldier->ActiveSelf());
  EXPECT_EQ(PrefabPool::GetStackCount(kSoldier), 0);
  EXPECT_TRUE(log_.Errors().empty());
}

// Both ways of destroying must look the same to the pool: a pending object still exists until the
// end of the frame, yet it is neither counted nor handed out.
TEST_F(PrefabPoolTest, AnObjectDestroyedWhilePooledIsDroppedAndNeverHandedOut) {
  for (bool immediate : {true, false}) {
    SCOPED_TRACE(immediate ? "destroyed at once" : "destroy pending");
    SceneObject* obj = PrefabPool::Spawn(kSoldier);
    const Ref<SceneObject> handle(obj);
    ItemOf(obj)->Disable();
    ASSERT_EQ(PrefabPool::GetStackCount(kSoldier), 1);
    if (immediate) {
      engine::DestroyImmediate(obj);
    } else {
      engine::Destroy(obj);
    }
    EXPECT_EQ(PrefabPool::GetStackCount(kSoldier), 0);
    EXPECT_EQ(PrefabPool::TrySpawn(kSoldier), nullptr);
    log_.Clear();
    // The log was just cleared, so the error comes from this call. The dead entry was still in the
    // stack although the count was 0 and TrySpawn gave nothing; Spawn pops it, reports it and
    // makes a clone instead.
    SceneObject* next = PrefabPool::Spawn(kSoldier);
    ASSERT_NE(next, nullptr);
    // Comparing through the handle avoids the old raw address, which a new object could occupy
    // after an immediate destroy.
    EXPECT_NE(next, handle.Get());
    EXPECT_TRUE(log_.Contains("E:Spawn failed, Pop one Object units/soldier\n"));
    Step();
    EXPECT_FALSE(handle);
  }
}

TEST_F(PrefabPoolTest, TheCacheRootIsFoundByTagOrMadeAndRemadeAfterItIsDestroyed) {
  Transform* made = PrefabPool::CacheRoot();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(log_.Contains("CloneCache not found!\n"));
  EXPECT_EQ(made->GetName(), "_CloneCacheRoot");
  EXPECT_FALSE(made->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(made->GetSceneObject()->GetLayer(), 8);
  SceneObject* holder = made->GetParent()->GetSceneObject();
  EXPECT_EQ(holder->GetName(), "_CloneCache");
  EXPECT_TRUE(holder->CompareTag("CloneCache"));
  // While the root lives, later calls give the same one.
  EXPECT_EQ(PrefabPool::CacheRoot(), made);

  // A scene change takes the root and its idle objects: the next use finds the tagged object
  // of the new scene, and a popped idle object gives the error and a new clone.
  SceneObject* soldier = PrefabPool::Spawn(kSoldier);
  ItemOf(soldier)->Disable();
  // Destroying the holder takes the root and the idle soldier below it, as a scene change would,
  // while the soldier's group still lists it.
  engine::DestroyImmediate(holder);
  SceneObject* tagged = SceneObject::Create("SceneCache");
  tagged->SetTag("CloneCache");
  SceneObject* first = SceneObject::Create("Idle");
  first->GetTransform()->SetParent(tagged->GetTransform(), false);
  log_.Clear();
  // The first child of the tagged object serves as the root whatever its name, and since nothing
  // had to be made there is no warning.
  EXPECT_EQ(PrefabPool::CacheRoot(), first->GetTransform());
  EXPECT_TRUE(log_.Warnings().empty());
  EXPECT_NE(PrefabPool::Spawn(kSoldier), nullptr);
  EXPECT_TRUE(log_.Contains("E:Spawn failed, Pop one Object units/soldier\n"));

  // A tagged object without a child is given the root rather than failing.
  engine::DestroyImmediate(tagged);
  SceneObject* bare = SceneObject::Create("BareCache");
  bare->SetTag("CloneCache");
  Transform* root = PrefabPool::CacheRoot();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetParent(), bare->GetTransform());
  EXPECT_FALSE(root->GetSceneObject()->ActiveSelf());
}

// No template is registered for this path, so the object can come only from NewEmptyObj, which
// uses the name both for the object and for its group.
TEST_F(PrefabPoolTest, EmptyObjectsArePooledUnderTheirName) {
  SceneObject* empty = PrefabPool::NewEmptyObj("fx/marker");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetName(), "fx/marker");
  ASSERT_NE(ItemOf(empty), nullptr);
  EXPECT_EQ(ItemOf(empty)->_poolName, "fx/marker");
  ItemOf(empty)->Disable();
  EXPECT_EQ(PrefabPool::NewEmptyObj("fx/marker"), empty);
  EXPECT_TRUE(empty->ActiveSelf());

  // Destroyed while idle, it is not handed out: a new one is made.
  ItemOf(empty)->Disable();
  engine::DestroyImmediate(empty);
  SceneObject* next = PrefabPool::NewEmptyObj("fx/marker");
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->ActiveSelf());
  log_.Clear();
  PrefabPool::PrintPoolInfo();
  // Two objects were made, the first and its replacement; the reuse in between adds nothing, and
  // the replacement is out, so cur is 0.
  EXPECT_TRUE(log_.Contains("  fx/marker s:2 cur:0\n"));
}

TEST_F(PrefabPoolTest, InstancesClonedOutsideThePoolReturnToItsGroupAndAreReused) {
  // The cache's slack path clones the template itself; the clone carries the pool name.
  SceneObject* slack = engine::Instantiate(templates_[kSoldier].Get());
  TakeRecord();
  ItemOf(slack)->Disable();
  EXPECT_EQ(PrefabPool::GetStackCount(kSoldier), 1);
  EXPECT_EQ(TakeRecord(), std::vector<std::string>{"Soldier(Clone) unspawn"});
  // The return above created the group, so TrySpawn finds the object without any earlier Spawn for
  // this path.
  EXPECT_EQ(PrefabPool::TrySpawn(kSoldier), slack);
  EXPECT_EQ(TakeRecord(), std::vector<std::string>{"Soldier(Clone) spawn"});
  log_.Clear();
  PrefabPool::PrintPoolInfo();
  EXPECT_TRUE(log_.Contains("  units/soldier s:0 cur:0\n"));  // not counted as made
}

}  // namespace
