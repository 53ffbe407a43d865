// Authored unit layouts: placement records by layout name and size, numbered by rows and
// columns, placed by the offsets, and shared through one store of lists.
#include "formations/UnitFormationDefine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "formations/UnitFollowPointGroup.h"
#include "marches/TroopsUnitData.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"

namespace {

using engine::Vector3;
using orvessa::TroopsUnitData;
using orvessa::UnitFollowPointGroup;
using orvessa::UnitFollowType;
using orvessa::UnitFormationDefine;

// A group with the given numbers of points; point k of a group lies at (k, 0, z), z telling the
// groups apart (boss 10, protect 20, normal 1/2/3 at 31/32/33).
std::shared_ptr<UnitFollowPointGroup> PointGroupOf(int bosses, int protects, int normal1,
                                                   int normal2, int normal3) {
  auto group = std::make_shared<UnitFollowPointGroup>();
  group->pointFlag = Vector3(0.0f, 0.0f, 1.0f);
  group->pointHead = Vector3(9.0f, 9.0f, 9.0f);
  const auto fill = [](std::vector<Vector3>& points, int count, float z) {
    for (int k = 0; k < count; ++k) points.emplace_back(static_cast<float>(k), 0.0f, z);
  };
  fill(group->pointsBoss, bosses, 10.0f);
  fill(group->pointsProtect, protects, 20.0f);
  fill(group->pointsNormal1, normal1, 31.0f);
  fill(group->pointsNormal2, normal2, 32.0f);
  fill(group->pointsNormal3, normal3, 33.0f);
  return group;
}

class UnitFormationDefineTest : public orvessa_testing::ScriptFixture {
 protected:
  UnitFormationDefineTest() { UnitFormationDefine::pointListDict.clear(); }
  ~UnitFormationDefineTest() override { UnitFormationDefine::pointListDict.clear(); }

  UnitFormationDefine* MakeDefine(const std::string& name) {
    return Make(name)->AddComponent<UnitFormationDefine>();
  }
};

struct ExpectedPoint {
  UnitFollowType type;
  int32_t row;
  int32_t column;
  Vector3 position;
};

// The flag first, then bosses and protect points on row 0, then each normal group on its own
// row with one column number skipped before it; every record stands at its authored point (the
// one offset here adds nothing).
TEST_F(UnitFormationDefineTest, PointListsNumberRowsAndColumns) {
  using T = UnitFollowType;
  struct Case {
    const char* what;
    std::shared_ptr<UnitFollowPointGroup> group;
    std::vector<ExpectedPoint> expected;
  };
  const Case cases[] = {
      {"2 bosses, 1 protect, 3 first normal, no second, 2 third",
       PointGroupOf(2, 1, 3, 0, 2),
       {{T::Flag, 0, 0, {0, 0, 1}},
        {T::Boss, 0, 1, {0, 0, 10}},
        {T::Boss, 0, 2, {1, 0, 10}},
        {T::Protect, 0, 3, {0, 0, 20}},
        {T::Normal1, 1, 5, {0, 0, 31}},
        {T::Normal1, 1, 6, {1, 0, 31}},
        {T::Normal1, 1, 7, {2, 0, 31}},
        {T::Normal3, 3, 10, {0, 0, 33}},
        {T::Normal3, 3, 11, {1, 0, 33}}}},
      {"only normal points",
       PointGroupOf(0, 0, 1, 2, 1),
       {{T::Flag, 0, 0, {0, 0, 1}},
        {T::Normal1, 1, 2, {0, 0, 31}},
        {T::Normal2, 2, 4, {0, 0, 32}},
        {T::Normal2, 2, 5, {1, 0, 32}},
        {T::Normal3, 3, 7, {0, 0, 33}}}},
      {"an empty group still has its flag",
       PointGroupOf(0, 0, 0, 0, 0),
       {{T::Flag, 0, 0, {0, 0, 1}}}},
  };
  int layout = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UnitFormationDefine* define = MakeDefine("Layout" + std::to_string(layout));
    define->clustering = {c.group};
    define->lodShow = {Vector3::Zero()};
    const auto points = define->GetPointList("layout" + std::to_string(layout++), 0);
    ASSERT_EQ(points->size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      SCOPED_TRACE(i);
      const TroopsUnitData& point = *(*points)[i];
      EXPECT_EQ(point.followType, c.expected[i].type);
      EXPECT_EQ(point.row, c.expected[i].row);
      EXPECT_EQ(point.column, c.expected[i].column);
      EXPECT_EQ(point.position, c.expected[i].position);
      EXPECT_EQ(point.initPosition, c.expected[i].position);
    }
  }
}

// Without offsets a record stands where it is told; with them the last offset places it, its
// column moved on by that offset's place; with offsets asked for and none authored it keeps its
// unplaced defaults.
TEST_F(UnitFormationDefineTest, CreatePointPlacesByTheOffsets) {
  struct Case {
    const char* what;
    std::vector<Vector3> lodShow;
    bool useLod;
    int32_t row;
    int32_t column;
    Vector3 position;
  };
  const Vector3 pos(1.0f, 0.0f, 2.0f);
  const Case cases[] = {
      {"no offsets asked", {{5, 0, 5}}, false, 2, 4, pos},
      {"three offsets: the last stands",
       {{1, 0, 0}, {0, 0, 1}, {-1, 0, -1}},
       true,
       2,
       6,
       {0.0f, 0.0f, 1.0f}},
      {"one offset", {{0.5f, 0, 0}}, true, 2, 4, {1.5f, 0.0f, 2.0f}},
      {"offsets asked, none authored", {}, true, -1, -1, Vector3::Zero()},
  };
  UnitFormationDefine* define = MakeDefine("Layout");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    define->lodShow = c.lodShow;
    const auto point = define->CreatePoint(2, 4, pos, c.useLod, UnitFollowType::Normal2);
    EXPECT_EQ(point->followType, UnitFollowType::Normal2);
    EXPECT_EQ(point->row, c.row);
    EXPECT_EQ(point->column, c.column);
    EXPECT_EQ(point->position, c.position);
    EXPECT_EQ(point->initPosition, c.position);
    EXPECT_EQ(point->viewSoldierID, 0);
    EXPECT_EQ(point->soldierNum, -1);
  }
}

// A list is made once per key (name and size) and then shared by every layout, whatever its own
// groups are; another size is another list.
TEST_F(UnitFormationDefineTest, ListsAreStoredByKeyAndShared) {
  UnitFormationDefine* first = MakeDefine("First");
  first->clustering = {PointGroupOf(0, 0, 0, 0, 0), PointGroupOf(0, 0, 0, 0, 0),
                       PointGroupOf(1, 0, 0, 0, 0)};
  UnitFormationDefine* second = MakeDefine("Second");
  second->clustering = {PointGroupOf(3, 3, 3, 3, 3), PointGroupOf(3, 3, 3, 3, 3),
                        PointGroupOf(3, 3, 3, 3, 3)};

  const auto list = first->GetPointList("march", 2);
  EXPECT_EQ(first->GetPointList("march", 2), list);
  EXPECT_EQ(second->GetPointList("march", 2), list);
  EXPECT_EQ(list->size(), 2u);
  ASSERT_EQ(UnitFormationDefine::pointListDict.count("march2"), 1u);
  EXPECT_EQ(UnitFormationDefine::pointListDict["march2"], list);

  const auto other = second->GetPointList("march", 1);
  EXPECT_NE(other, list);
  EXPECT_EQ(other->size(), 16u);
}

// A size the layout lacks gives a new empty list and a warning, and nothing is stored, so the
// size can be given later.
TEST_F(UnitFormationDefineTest, AMissingSizeGivesNoPoints) {
  UnitFormationDefine* define = MakeDefine("Small");
  define->clustering = {PointGroupOf(1, 0, 0, 0, 0)};
  for (const int32_t size : {-1, 1, 7}) {
    SCOPED_TRACE(size);
    log_.Clear();
    EXPECT_TRUE(define->GetPointList("march", size)->empty());
    EXPECT_TRUE(log_.Contains("UnitFormationDefine.GetPointList: 'Small' has no layout size " +
                              std::to_string(size) + " (it has 1)"));
  }
  EXPECT_TRUE(UnitFormationDefine::pointListDict.empty());
  define->clustering.push_back(PointGroupOf(0, 1, 0, 0, 0));
  EXPECT_EQ(define->GetPointList("march", 1)->size(), 2u);
}

// A template's groups: each an object whose arrays may be left out (then empty); a misspelt
// member refuses the template.
TEST_F(UnitFormationDefineTest, TemplatesCarryTheGroups) {
  const auto load = [](const std::string& fields) -> UnitFormationDefine* {
    const std::string text =
        R"({"format": 1, "root": {"name": "Layout", "components": [{"type": "UnitFormationDefine",
          "fields": )" +
        fields + "}]}}";
    engine::SceneObject* source =
        engine::TemplateAsset::Load("Layout", "template 'Layout'", text, {});
    if (!source) return nullptr;
    return engine::Instantiate(source)->GetComponent<UnitFormationDefine>();
  };
  UnitFormationDefine* define = load(R"({"lodShow": [[0, 0, 0], [1, 0, 0]], "clustering": [
      {"pointFlag": [0, 0, 2], "pointsNormal1": [[1, 0, 1]]}, {"pointsBoss": [[4, 0, 4]]}]})");
  ASSERT_NE(define, nullptr);
  ASSERT_EQ(define->clustering.size(), 2u);
  EXPECT_TRUE(define->clustering[0]->pointsBoss.empty());
  const auto points = define->GetPointList("tpl", 0);
  ASSERT_EQ(points->size(), 2u);
  EXPECT_EQ((*points)[0]->position, Vector3(0, 0, 2));
  EXPECT_EQ((*points)[1]->column, 3);
  EXPECT_EQ((*points)[1]->position, Vector3(2, 0, 1));

  EXPECT_EQ(load(R"({"clustering": [{"pointBoss": []}]})"), nullptr);
  EXPECT_EQ(load(R"({"clustering": [null]})"), nullptr);
}

// The scripts build groups, ask for point lists, and read and replace the stored lists.
TEST_F(UnitFormationDefineTest, ScriptsReachTheLayouts) {
  const auto results = Run(R"(
    local object = SceneObject.New('Scripted')
    local define = object:AddComponent('UnitFormationDefine')
    local group = UnitFollowPointGroup.New()
    group.pointFlag = Vector3.New(0, 0, 3)
    group.pointsBoss = {Vector3.New(1, 0, 0)}
    group.pointsNormal1 = {{2, 0, 0}}
    define.clustering = {group}
    define.lodShow = {{0, 0, 0}}
    local points = define:GetPointList('march', 0)
    local again = define:GetPointList('march', 0)
    local made = define:CreatePoint(4, 5, Vector3.New(1, 2, 3), false, UnitFollowType.Boss)
    local stored = UnitFormationDefine.pointListDict
    local badGroup = pcall(function() define.clustering = {group, 5} end)
    UnitFormationDefine.pointListDict = {other1 = {made}}
    return #points, points[3].column, points[3].followType == UnitFollowType.Normal1,
           points[1] == again[1], #stored.march0, made.row, made.column, badGroup,
           #define.clustering
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_EQ(results[0].AsInteger(), 3);
  EXPECT_EQ(results[1].AsInteger(), 3);
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_EQ(results[4].AsInteger(), 3);
  EXPECT_EQ(results[5].AsInteger(), 4);
  EXPECT_EQ(results[6].AsInteger(), 5);
  EXPECT_FALSE(results[7].AsBool());
  EXPECT_EQ(results[8].AsInteger(), 1);
  ASSERT_EQ(UnitFormationDefine::pointListDict.size(), 1u);
  EXPECT_EQ(UnitFormationDefine::pointListDict["other1"]->front()->column, 5);
}

}  // namespace
