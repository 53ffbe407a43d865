// Route line records drawing their line object: the markers on the first and last point, updates
// by index into the line renderer, removal of points, and the record as the scripts make and read
// it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "formations/PathItem.h"
#include "formations/PathfindingMgr.h"
#include "formations/RouteLinesLayout.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/LineRenderer.h"

namespace {

using engine::Vector3;
using orvessa::PathfindingMgr;
using orvessa::PathItem;

// Where the line template's markers stand before any line moves them.
const Vector3 kStartRest(-7, 0, -7);
const Vector3 kEndRest(7, 0, 7);

class PathItemTest : public orvessa_testing::ScriptFixture {
 protected:
  PathItemTest() {
    manager_ = orvessa_testing::MakeRouteLines("Routes");
    engine::Transform* line = manager_->m_troopsLineObj->GetTransform();
    line->Find("start")->SetLocalPosition(kStartRest);
    line->Find("end")->SetLocalPosition(kEndRest);
  }

  static Vector3 Marker(const PathItem& item, const char* name) {
    return item.obj()->GetTransform()->Find(name)->Position();
  }

  PathfindingMgr* manager_ = nullptr;
};

// Markers follow the line only once it has a direction: a one-point line leaves them where they
// were, also when a drawn line is re-pointed to one point.
TEST_F(PathItemTest, MarkersMoveOnlyForLinesOfMoreThanOnePoint) {
  struct Case {
    const char* what;
    const char* chunk;           // run after a fresh line of id 4 from map coordinates
    std::vector<Vector3> drawn;  // empty: the one point from the map coordinates
    Vector3 start;
    Vector3 end;
  };
  const Vector3 a(100, 0, 200);
  const Vector3 b(300, 0, 400);
  const Vector3 c(500, 0, 600);
  const Case cases[] = {
      {"one point from map coordinates", "", {}, kStartRest, kEndRest},
      {"two points", "PathfindingMgr.Instance:AddItemByPathType(4, {a, b}, 0)", {a, b}, a, b},
      {"three points",
       "PathfindingMgr.Instance:AddItemByPathType(4, {a, b, c}, 0)",
       {a, b, c},
       a,
       c},
      {"re-pointed to one point",
       "PathfindingMgr.Instance:AddItemByPathType(4, {b, c}, 0) "
       "PathfindingMgr.Instance:AddItemByPathType(4, {a}, 0)",
       {a},
       b,
       c},
  };
  Run("a = {x = 100, y = 0, z = 200} b = {x = 300, y = 0, z = 400} c = {x = 500, y = 0, z = 600}");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Run("PathfindingMgr.NewPath(4, {{x = 100, y = 200}}) " + std::string(test.chunk));
    const std::shared_ptr<PathItem> item = manager_->GetPathItem(4);
    ASSERT_NE(item, nullptr);
    if (test.drawn.empty()) {
      EXPECT_EQ(item->points().size(), 1U);
    } else {
      EXPECT_EQ(item->points(), test.drawn);
    }
    EXPECT_EQ(item->lineRenderer()->GetPositions(), item->points());
    EXPECT_EQ(Marker(*item, "start"), test.start);
    EXPECT_EQ(Marker(*item, "end"), test.end);
    PathfindingMgr::RemovePath(4);
    Step();
  }
  EXPECT_TRUE(log_.Errors().empty()) << ::testing::PrintToString(log_.Errors());
}

// Updates by index overwrite or append in the record's own list; the line renderer takes the
// point at its index, grows by one at its end, ignores indices beyond; the markers stay.
TEST_F(PathItemTest, UpdatesByIndexGrowTheRendererOnlyAtItsEnd) {
  const std::vector<Vector3> route{{1, 0, 1}, {2, 0, 2}};
  ASSERT_TRUE(manager_->AddItemByPathType(6, route, PathfindingMgr::PathType::Own));
  const std::shared_ptr<PathItem> item = manager_->GetPathItem(6);
  struct Case {
    const char* what;
    std::map<int32_t, Vector3> update;
    std::vector<Vector3> points;
    std::vector<Vector3> drawn;
  };
  const Case cases[] = {
      {"overwrite", {{1, {9, 0, 9}}}, {{1, 0, 1}, {9, 0, 9}}, {{1, 0, 1}, {9, 0, 9}}},
      {"append at the end",
       {{2, {3, 0, 3}}},
       {{1, 0, 1}, {9, 0, 9}, {3, 0, 3}},
       {{1, 0, 1}, {9, 0, 9}, {3, 0, 3}}},
      {"beyond the renderer's end: the list grows, the renderer does not",
       {{7, {4, 0, 4}}},
       {{1, 0, 1}, {9, 0, 9}, {3, 0, 3}, {4, 0, 4}},
       {{1, 0, 1}, {9, 0, 9}, {3, 0, 3}}},
      {"a negative index names nothing",
       {{-1, {5, 0, 5}}},
       {{1, 0, 1}, {9, 0, 9}, {3, 0, 3}, {4, 0, 4}},
       {{1, 0, 1}, {9, 0, 9}, {3, 0, 3}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    item->UpdatePoints(5, {{0, {8, 8, 8}}});  // another id: ignored
    item->UpdatePoints(6, test.update);
    EXPECT_EQ(item->points(), test.points);
    EXPECT_EQ(item->lineRenderer()->GetPositions(), test.drawn);
    EXPECT_EQ(Marker(*item, "start"), route.front());
    EXPECT_EQ(Marker(*item, "end"), route.back());
  }
}

// Removal drops the listed indices highest first, so each index names a point of the list as it
// was; indices past the end, below 0 or listed twice remove nothing more; the renderer then draws
// exactly the remaining points.
TEST_F(PathItemTest, RemovingPointsDropsListedIndicesHighestFirst) {
  const std::vector<Vector3> route{{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 4}};
  struct Case {
    const char* what;
    int64_t id;
    std::vector<int32_t> indices;
    std::vector<Vector3> remaining;
  };
  const Case cases[] = {
      {"ascending list", 3, {1, 3}, {{0, 0, 0}, {2, 0, 2}, {4, 0, 4}}},
      {"descending list", 3, {3, 1}, {{0, 0, 0}, {2, 0, 2}, {4, 0, 4}}},
      {"the last point", 3, {4}, {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}}},
      {"past the end and below 0 ignored",
       3,
       {5, 9, -1, 0},
       {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 4}}},
      {"an index listed twice removes one point",
       3,
       {2, 2},
       {{0, 0, 0}, {1, 0, 1}, {3, 0, 3}, {4, 0, 4}}},
      {"every point", 3, {0, 1, 2, 3, 4}, {}},
      {"another id changes nothing", 8, {0}, route},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    ASSERT_TRUE(manager_->AddItemByPathType(3, route, PathfindingMgr::PathType::Own));
    const std::shared_ptr<PathItem> item = manager_->GetPathItem(3);
    item->RemovePoints(test.id, test.indices);
    EXPECT_EQ(item->points(), test.remaining);
    EXPECT_EQ(item->lineRenderer()->GetPositions(), test.remaining);
  }
  // The same from a script: an array of indices on the record.
  Run(R"(
    local item = PathfindingMgr.Instance:GetPathItem(3)
    item:ResetPoints(3, {{x = 0, y = 0, z = 0}, {x = 1, y = 0, z = 1}, {x = 2, y = 0, z = 2}})
    item:RemovePoints(3, {2, 0})
  )");
  EXPECT_EQ(manager_->GetPathItem(3)->points(), (std::vector<Vector3>{{1, 0, 1}}));
}

// A record keeps its own copy of the points it is given: changing the caller's list afterwards
// changes nothing drawn.
TEST_F(PathItemTest, ARecordNeverWritesIntoTheCallersPoints) {
  std::vector<Vector3> creaturePath{{1, 0, 1}, {2, 0, 2}};
  ASSERT_TRUE(manager_->AddItemByPathType(2, creaturePath, PathfindingMgr::PathType::Ally));
  manager_->UpdatePathItem(2, {{0, {9, 0, 9}}, {2, {3, 0, 3}}});
  EXPECT_EQ(creaturePath, (std::vector<Vector3>{{1, 0, 1}, {2, 0, 2}}));
  manager_->GetPathItem(2)->RemovePoints(2, {1});
  EXPECT_EQ(creaturePath.size(), 2U);
  creaturePath[0] = Vector3(5, 0, 5);
  EXPECT_EQ(manager_->GetPathItem(2)->points().front(), Vector3(9, 0, 9));
}

// The constructor with id, points and object: fewer than two points leave a free record, a bad
// id or a missing object is refused with its error line, an object without a line renderer draws
// nothing; otherwise the record is bound and drawn.
TEST_F(PathItemTest, ScriptsMakeRecordsThroughTheConstructor) {
  Make("Bare");
  Run("line = PathfindingMgr.Instance:NewSceneObject()");
  struct Case {
    const char* what;
    const char* arguments;
    int64_t id;
    bool bound;
    const char* error;
  };
  const Case cases[] = {
      {"one point", "5, {p1}, line", 0, false, nullptr},
      {"no points", "5, {}, line", 0, false, nullptr},
      {"id 0", "0, {p1, p2}, line", 0, false, "~Error: path id illegal! id = 0"},
      {"no object", "5, {p1, p2}, nil", 0, false,
       "Error: path obj == null, but you want create it! PathItem id = 5"},
      {"no line renderer", "5, {p1, p2}, SceneObject.Find('Bare')", 5, false,
       "~Error:The LineRenderer is null! path id = 5"},
      {"a drawn record", "5, {p1, p2}, line", 5, true, nullptr},
  };
  Run("p1 = {x = 1, y = 0, z = 2} p2 = {x = 3, y = 0, z = 4}");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    log_.Clear();
    const std::vector<lua::Value> read =
        Run(std::string("item = PathItem.New(") + test.arguments +
            ") return item.id, item.lineRenderer ~= nil, #item.points");
    ASSERT_EQ(read.size(), 3U);
    EXPECT_EQ(read[0].AsInteger(), test.id);
    EXPECT_EQ(read[1].AsBool(), test.bound);
    if (test.error) {
      EXPECT_EQ(log_.Errors(), std::vector<std::string>{test.error});
    } else {
      EXPECT_TRUE(log_.Errors().empty()) << ::testing::PrintToString(log_.Errors());
    }
  }
  // The drawn record from the last case, through its properties.
  const std::vector<lua::Value> drawn = Run(R"(
    item.id = 9
    item.obj = nil  -- ignored
    item.points = {p2, p1, p2}
    return item.id, item.obj == line, item.lineRenderer ~= nil, #item.points, item.points[1].x,
           line.Transform:Find('start').Position.x, line.Transform:Find('end').Position.z
  )");
  ASSERT_EQ(drawn.size(), 7U);
  EXPECT_EQ(drawn[0].AsInteger(), 9);
  EXPECT_TRUE(drawn[1].AsBool());
  EXPECT_TRUE(drawn[2].AsBool());
  EXPECT_EQ(drawn[3].AsInteger(), 3);
  EXPECT_DOUBLE_EQ(drawn[4].AsNumber(), 3.0);
  EXPECT_DOUBLE_EQ(drawn[5].AsNumber(), 3.0);
  EXPECT_DOUBLE_EQ(drawn[6].AsNumber(), 4.0);
  const auto* line = dynamic_cast<engine::SceneObject*>(Global("line").AsObject().Get());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetComponent<engine::LineRenderer>()->GetPositionCount(), 3);
}

// Style switches go to the line object's state group; texture choices do nothing; showing and
// hiding act on the line object.
TEST_F(PathItemTest, StylesAndShowingActOnTheLineObject) {
  ASSERT_TRUE(
      manager_->AddItemByPathType(5, {{0, 0, 0}, {1, 0, 1}}, PathfindingMgr::PathType::Enemy));
  Run(R"(
    local item = PathfindingMgr.Instance:GetPathItem(5)
    item:SetPathType(PathfindingMgr.PathType.Ally)
    item:SetPathTexture(PathfindingMgr.PathType.Own)
    item:SetPathActive(false)
  )");
  const std::shared_ptr<PathItem> item = manager_->GetPathItem(5);
  EXPECT_FALSE(item->obj()->ActiveSelf());
  EXPECT_EQ(item->points().size(), 2U);
  Run("PathfindingMgr.SetPathActive(5, true)");
  EXPECT_TRUE(item->obj()->ActiveSelf());
}

}  // namespace
