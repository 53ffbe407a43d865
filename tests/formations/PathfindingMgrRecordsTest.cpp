// The route-line manager over its records and line objects: registering prepared records, the
// record pool, starting over, removal, and sequences of operations after which every line object
// is in exactly one place.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "formations/PathItem.h"
#include "formations/PathfindingMgr.h"
#include "formations/PathfindingMgrAccess.h"
#include "formations/RouteLinesLayout.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace {

using engine::Vector3;
using orvessa::PathfindingMgr;
using orvessa::PathfindingMgrAccess;
using orvessa::PathItem;
using PathType = PathfindingMgr::PathType;

const std::vector<Vector3> kRoute{{0, 0, 0}, {10, 0, 10}};

class PathfindingMgrRecordsTest : public orvessa_testing::ScriptFixture {
 protected:
  PathfindingMgrRecordsTest() { manager_ = orvessa_testing::MakeRouteLines("Routes"); }

  engine::Transform* Root() const { return manager_->m_pathNode.Get(); }
  engine::Transform* Pool() const { return manager_->m_pathPoolNode.Get(); }
  // Line objects under the route root (the pool node is its other child).
  int InUse() const { return Root()->ChildCount() - 1; }
  // Line objects under the pool node (the template is its other child).
  int Parked() const { return Pool()->ChildCount() - 1; }

  // Every line object is in exactly one place: in use under the route root, owned by exactly one
  // registered record whose id is its key; or parked under the pool node and in the object
  // queue. Destroyed objects are under neither.
  void ExpectEveryObjectInOnePlace(const std::set<int64_t>& registered) {
    Step();  // deferred destroys
    std::set<const engine::SceneObject*> owned;
    for (const int64_t id : registered) {
      const std::shared_ptr<PathItem> item = manager_->GetPathItem(id);
      ASSERT_NE(item, nullptr) << id;
      EXPECT_EQ(item->id(), id);
      ASSERT_NE(item->obj(), nullptr) << id;
      EXPECT_EQ(item->obj()->GetTransform()->GetParent(), Root()) << id;
      EXPECT_TRUE(owned.insert(item->obj()).second) << "two records share a line: " << id;
    }
    EXPECT_EQ(InUse(), static_cast<int>(registered.size())) << "no line object without a record";
    EXPECT_EQ(static_cast<size_t>(Parked()), PathfindingMgrAccess::PooledObjects(*manager_))
        << "every parked line object is in the queue";
    for (int64_t id = 1; id <= 9; ++id) {
      EXPECT_EQ(manager_->IsExistPath(id), registered.contains(id)) << id;
    }
  }

  PathfindingMgr* manager_ = nullptr;
};

// A prepared record is checked against the registry before it takes a line object: a duplicate
// id fails with an error line and leaves no line object behind; a record without an object gets
// one under the route root, shown.
TEST_F(PathfindingMgrRecordsTest, RegisteringAPreparedRecord) {
  ASSERT_TRUE(manager_->AddItemByPathType(5, kRoute, PathType::Own));
  const engine::SceneObject* first = manager_->GetPathItem(5)->obj();

  auto duplicate = std::make_shared<PathItem>();
  duplicate->Setid(5);
  EXPECT_FALSE(manager_->AddItem(duplicate));
  EXPECT_EQ(log_.CountContaining("a line is registered for the id already -- id = 5"), 1);
  EXPECT_EQ(duplicate->obj(), nullptr) << "a refused record takes no line object";
  EXPECT_EQ(manager_->GetPathItem(5)->obj(), first) << "the registered line stays";
  EXPECT_EQ(manager_->SpawnObj(false), nullptr) << "and nothing was parked for it";
  ExpectEveryObjectInOnePlace({5});

  EXPECT_FALSE(manager_->AddItem(nullptr));
  EXPECT_EQ(log_.CountContaining("~Error:Create null path!"), 1);

  // From a script: a free record given an id, registered with an object of its own.
  const std::vector<lua::Value> added = Run(R"(
    local item = PathItem.New()
    item.id = 6
    local ok = PathfindingMgr.Instance:AddItem(item)
    return ok, PathfindingMgr.Instance:GetPathItem(6) == item, item.obj ~= nil
  )");
  ASSERT_EQ(added.size(), 3U);
  EXPECT_TRUE(added[0].AsBool());
  EXPECT_TRUE(added[1].AsBool());
  EXPECT_TRUE(added[2].AsBool());
  EXPECT_TRUE(manager_->GetPathItem(6)->obj()->ActiveSelf());
  ExpectEveryObjectInOnePlace({5, 6});

  // Without a line template no line object can be had: the record is not registered.
  manager_->m_troopsLineObj = {};
  auto orphanless = std::make_shared<PathItem>();
  orphanless->Setid(7);
  EXPECT_FALSE(manager_->AddItem(orphanless));
  EXPECT_FALSE(manager_->AddItemByPathType(8, kRoute, PathType::Own));
  Run("PathfindingMgr.NewPath(9, {{x = 1, y = 1}})");
  EXPECT_EQ(log_.CountContaining("~Error: Add new path to dict fail!"), 1);
  ExpectEveryObjectInOnePlace({5, 6});
}

// Starting over removes the registered lines first: their objects are parked (and handed out
// again) instead of staying drawn under the route root with no record owning them.
TEST_F(PathfindingMgrRecordsTest, StartingOverParksTheRegisteredLines) {
  for (const int64_t id : {1, 2, 3})
    ASSERT_TRUE(manager_->AddItemByPathType(id, kRoute, PathType::Own));
  std::vector<engine::Ref<engine::SceneObject>> objects;
  for (const int64_t id : {1, 2, 3}) objects.emplace_back(manager_->GetPathItem(id)->obj());
  Run("PathfindingMgr.InitPathSearchComponent()");
  ExpectEveryObjectInOnePlace({});
  EXPECT_EQ(Parked(), 3);
  for (const auto& object : objects) {
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetTransform()->GetParent(), Pool());
  }
  EXPECT_EQ(PathfindingMgrAccess::FreeRecords(*manager_), 200);
  ASSERT_TRUE(manager_->AddItemByPathType(4, kRoute, PathType::Own));
  EXPECT_EQ(manager_->GetPathItem(4)->obj(), objects[0].Get()) << "a parked line is reused";
  ExpectEveryObjectInOnePlace({4});
}

// 200 free records are made up front and at most 200 are kept; line objects beyond the 100 the
// pool keeps are destroyed on removal.
TEST_F(PathfindingMgrRecordsTest, TheRecordPoolHoldsTwoHundred) {
  EXPECT_EQ(PathfindingMgrAccess::FreeRecords(*manager_), 200);
  for (int64_t id = 1; id <= 201; ++id) {
    ASSERT_TRUE(manager_->AddItemByPathType(id, kRoute, PathType::Own)) << id;
  }
  EXPECT_EQ(PathfindingMgrAccess::FreeRecords(*manager_), 0);
  EXPECT_EQ(InUse(), 201);
  for (int64_t id = 1; id <= 201; ++id) PathfindingMgr::RemovePath(id);
  Step();
  EXPECT_EQ(PathfindingMgrAccess::FreeRecords(*manager_), 200);
  EXPECT_EQ(InUse(), 0);
  EXPECT_EQ(Parked(), 100);
  EXPECT_EQ(PathfindingMgrAccess::PooledObjects(*manager_), 100U);
}

// Removal of id 0, of an id without a line, of a record that is not registered: nothing.
TEST_F(PathfindingMgrRecordsTest, RemovingWhatIsNotThereDoesNothing) {
  ASSERT_TRUE(manager_->AddItemByPathType(3, kRoute, PathType::Own));
  PathfindingMgr::RemovePath(0);
  PathfindingMgr::RemovePath(4);
  EXPECT_FALSE(manager_->RemoveItem(int64_t{4}));
  EXPECT_FALSE(manager_->RemoveItem(std::shared_ptr<PathItem>()));
  auto stranger = std::make_shared<PathItem>();
  stranger->Setid(4);
  EXPECT_FALSE(manager_->RemoveItem(stranger));
  EXPECT_EQ(PathfindingMgrAccess::FreeRecords(*manager_), 199);
  ExpectEveryObjectInOnePlace({3});
  EXPECT_TRUE(log_.Errors().empty()) << ::testing::PrintToString(log_.Errors());

  // A script removes by record or by id; the record handed in need not be the registered one.
  const std::vector<lua::Value> removed = Run(R"(
    local routes = PathfindingMgr.Instance
    local stand = PathItem.New()
    stand.id = 3
    return routes:RemoveItem(stand), routes:RemoveItem(3)
  )");
  ASSERT_EQ(removed.size(), 2U);
  EXPECT_TRUE(removed[0].AsBool());
  EXPECT_FALSE(removed[1].AsBool());
  ExpectEveryObjectInOnePlace({});
}

// Sequences of operations leave each id at most one line and every line object in one place.
TEST_F(PathfindingMgrRecordsTest, SequencesKeepOneLinePerIdAndEveryObjectInOnePlace) {
  struct Step {
    const char* chunk;
    std::set<int64_t> registered;
  };
  const Step steps[] = {
      {"PathfindingMgr.NewPath(1, {{x = 1, y = 1}, {x = 2, y = 2}})", {1}},
      {"PathfindingMgr.NewPath(1, {{x = 3, y = 3}})", {1}},
      {"PathfindingMgr.Instance:NewPathByTroops(2, {{x = 1, y = 0, z = 1}}, 0)", {1, 2}},
      {"PathfindingMgr.Instance:NewPathByTroops(2, {{x = 1, y = 0, z = 1}}, 0)", {1, 2}},
      {"PathfindingMgr.Instance:AddItemByPathType(2, {{x = 5, y = 0, z = 5}}, 3)", {1, 2}},
      {"local item = PathItem.New() item.id = 1 PathfindingMgr.Instance:AddItem(item)", {1, 2}},
      {"local item = PathItem.New() item.id = 3 PathfindingMgr.Instance:AddItem(item)", {1, 2, 3}},
      {"PathfindingMgr.NewPath(2, {})", {1, 3}},
      {"PathfindingMgr.RemovePath(1) PathfindingMgr.RemovePath(1)", {3}},
      {"PathfindingMgr.Instance:RemoveItem(PathfindingMgr.Instance:GetPathItem(3))", {}},
      {"for id = 1, 5 do PathfindingMgr.NewPath(id, {{x = id, y = id}}) end", {1, 2, 3, 4, 5}},
      {"PathfindingMgr.Instance:Init()", {}},
      {"PathfindingMgr.NewPath(6, {{x = 6, y = 6}}) PathfindingMgr.Instance:NewPathByTroops(6, {}, "
       "0)",
       {}},
      {"PathfindingMgr.NewPath(7, {{x = 7, y = 7}}) PathfindingMgr.InitPathSearchComponent() "
       "PathfindingMgr.NewPath(7, {{x = 7, y = 7}})",
       {7}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.chunk);
    Run(step.chunk);
    ExpectEveryObjectInOnePlace(step.registered);
  }
}

}  // namespace
