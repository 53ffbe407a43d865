/*
 * Checks how a map creature's data record is filled and changed. Most tests run a Lua table or
 * chunk through the script fixture, build a MapBiologyData from the result, and compare its fields
 * with values worked out by hand. They cover the table reader with its defaults and refusals, the
 * value constructor, path and start time updates, the text form, and the binding that scripts use.
 * Refused values are judged by the field left behind together with the logged line or script
 * error, since a default alone would not show that a value was turned down.
 */
#include "marches/MapBiologyData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/math/Vector2.h"

namespace {

using orvessa::MapBiologyData;
using CreaturePathPoints = std::vector<std::pair<float, float>>;

// Copies the points into plain pairs, so they can be compared with brace lists by ==. A null path
// and an empty one both give an empty list, so a test that cares about the difference has to check
// the pointer itself.
CreaturePathPoints CreaturePathPointsOf(const std::shared_ptr<MapBiologyData::Path>& path) {
  CreaturePathPoints points;
  if (path) {
    for (const engine::Vector2& point : *path) points.emplace_back(point.x, point.y);
  }
  return points;
}

class MapBiologyDataTest : public orvessa_testing::ScriptFixture {
 protected:
  // The record a creature table written in Lua gives.
  MapBiologyData FromTable(const std::string& table) {
    // The table text becomes a Lua expression, so any Lua arithmetic in it, such as 1 << 40, is
    // evaluated before the reader sees the value.
    const std::vector<lua::Value> results = Run("return " + table);
    // A chunk that returned nothing gives the empty record, whose relation is -1 and not the 0 of
    // a table without that key.
    if (results.empty()) return {};
    return MapBiologyData(results[0].AsTable());
  }
};

// What the table reader leaves in a record.
struct CreatureTableRead {
  // One table and the record expected from it. `direction` also serves as the expected
  // wantDirection, and a `pid` of nullopt means none, which differs from an empty string.
  const char* table;
  int64_t id;
  int32_t status;
  std::optional<std::string> pid;
  float speed;
  float direction;
  int64_t startTime;
  int32_t relation;
  CreaturePathPoints path;
};

TEST_F(MapBiologyDataTest, TheTableReaderTakesEachKeyFromWhereTheScriptsPutIt) {
  // The first id is 2^53 + 1, which a double cannot hold: read through a floating-point number it
  // would come back as 9007199254740992 and fail the comparison.
  const CreatureTableRead cases[] = {
      // Whole degrees, a fractional speed, a start time beyond 32 bits, the misspelt "postions".
      {R"({info = {id = 9007199254740993, status = 1028, pid = "p7"}, speed = 12.5,
           direction = 90, startTime = 1700000000123, relation = 2,
           path = {postions = {{x = 10, y = 7}, {x = -3, y = 4}}}})",
       9007199254740993,
       1028,
       "p7",
       12.5f,
       90.0f,
       1700000000123,
       2,
       {{10, 7}, {-3, 4}}},
      // Without "relation" the relation is 0 (the empty record's is -1); no "pid" is none.
      {"{info = {}}", 0, 0, std::nullopt, 0.0f, 0.0f, 0, 0, {}},
      // CreaturePathPoints spelt correctly under "path" are not the constructor's key.
      {"{info = {}, path = {positions = {{x = 1, y = 2}}}}",
       0,
       0,
       std::nullopt,
       0.0f,
       0.0f,
       0,
       0,
       {}},
      // A point without "y" lies on the x axis; a whole float reads as whole degrees.
      {"{info = {}, direction = 180.0, path = {postions = {{x = 5}}}}",
       0,
       0,
       std::nullopt,
       0.0f,
       180.0f,
       0,
       0,
       {{5, 0}}},
      // Only entries under whole-number keys are points.
      {"{info = {}, path = {postions = {{x = 1, y = 1}, extra = {x = 9, y = 9}}}}",
       0,
       0,
       std::nullopt,
       0.0f,
       0.0f,
       0,
       0,
       {{1, 1}}},
  };
  for (const CreatureTableRead& expected : cases) {
    SCOPED_TRACE(expected.table);
    const MapBiologyData data = FromTable(expected.table);
    EXPECT_EQ(data.id, expected.id);
    EXPECT_EQ(data.status, expected.status);
    EXPECT_EQ(data.pid, expected.pid);
    EXPECT_EQ(data.speed, expected.speed);
    EXPECT_EQ(data.direction, expected.direction);
    // None of the tables gives a wanted facing, so the reader has to take it from the direction,
    // 90 in the first case.
    EXPECT_EQ(data.wantDirection, expected.direction);
    EXPECT_EQ(data.startTime, expected.startTime);
    EXPECT_EQ(data.relation, expected.relation);
    // Has to come before the path comparison, which would accept a null path wherever no points
    // are expected.
    ASSERT_NE(data.luaPath, nullptr);
    EXPECT_EQ(CreaturePathPointsOf(data.luaPath), expected.path);
  }
}

TEST_F(MapBiologyDataTest, PortraitsAndTheBattleTargetComeFromTheTableItself) {
  const MapBiologyData data = FromTable(R"({info = {}, head = "h1", headFrame = "f1",
      headBattle = "hb1", headFrameBattle = "fb1", battleTarget = 77})");
  EXPECT_EQ(data.head, "h1");
  EXPECT_EQ(data.headFrame, "f1");
  EXPECT_EQ(data.headBattle, "hb1");
  EXPECT_EQ(data.headFrameBattle, "fb1");
  EXPECT_EQ(data.battleTarget, 77);
  // Absent portraits are none, where the empty record has empty names.
  const MapBiologyData bare = FromTable("{info = {}}");
  // Built without a table, to set its empty strings against the missing values that the reader
  // leaves for absent keys.
  const MapBiologyData empty;
  EXPECT_EQ(bare.head, std::nullopt);
  EXPECT_EQ(bare.headFrameBattle, std::nullopt);
  EXPECT_EQ(empty.head, "");
  EXPECT_EQ(empty.pid, "");
  EXPECT_EQ(empty.relation, -1);
  ASSERT_NE(empty.luaPath, nullptr);
  EXPECT_TRUE(empty.luaPath->empty());
}

// A value the field cannot hold is the default, with a line naming the key, never a wrapped or
// truncated number; an entry of the point list that is no table is skipped.
TEST_F(MapBiologyDataTest, AValueOfTheWrongKindGivesTheDefaultWithALineNamingTheKey) {
  struct Refused {
    const char* table;
    const char* key;
  };
  // Each table has a single bad value, so one set of default expectations fits all of them. Whole
  // degrees are required of the direction, so 45.5 is refused although a speed may be fractional.
  // The low 32 bits of 1 << 40 are all zero, so a truncated relation would also read 0 and only
  // the logged line tells the two apart.
  const Refused cases[] = {
      {R"({info = {}, direction = "north"})", "'direction'"},
      {"{info = {}, direction = 45.5}", "'direction'"},
      {"{info = {}, relation = 1 << 40}", "'relation'"},
      {"{info = {status = 2^31}}", "'status'"},
      {R"({info = {}, speed = "fast"})", "'speed'"},
      {R"({info = {pid = 12}})", "'pid'"},
      {R"({info = {}, path = "none"})", "'path'"},
      {"{info = {}, path = {postions = {{x = 2^33, y = 1}}}}", "'x'"},
  };
  for (const Refused& refused : cases) {
    SCOPED_TRACE(refused.table);
    // Without this, lines from the previous table would be counted too; 'direction' is refused in
    // two cases in a row.
    log_.Clear();
    const MapBiologyData data = FromTable(refused.table);
    EXPECT_EQ(data.direction, 0.0f);
    EXPECT_EQ(data.relation, 0);
    EXPECT_EQ(data.status, 0);
    EXPECT_EQ(data.speed, 0.0f);
    EXPECT_EQ(data.pid, std::nullopt);
    EXPECT_EQ(log_.CountContaining(refused.key), 1);
  }

  log_.Clear();
  const MapBiologyData skipped =
      FromTable(R"({info = {}, path = {postions = {{x = 1, y = 2}, "bad", {x = 3, y = 4}}}})");
  // The bad entry leaves no gap: the third entry becomes the second point. The logged index counts
  // from 1, as Lua does.
  EXPECT_EQ(CreaturePathPointsOf(skipped.luaPath), (CreaturePathPoints{{1, 2}, {3, 4}}));
  EXPECT_EQ(log_.CountContaining("entry 2 of 'postions'"), 1);
}

TEST_F(MapBiologyDataTest, ATableWithoutInfoFailsAsAScriptError) {
  // `info` is the one key the reader insists on: it must be a table, though it may be empty, as in
  // the cases above. The message quotes what was found instead, nil or 3.
  EXPECT_NE(ErrorOf("MapBiologyData.New({speed = 3})").find("can not assign nil to LuaTable"),
            std::string::npos);
  EXPECT_NE(ErrorOf("MapBiologyData.New({info = 3})").find("can not assign 3 to LuaTable"),
            std::string::npos);
}

TEST_F(MapBiologyDataTest, TheValueConstructorKeepsThePathAndFillsAnUnsetFacing) {
  struct Facing {
    float direction;
    float wantDirection;
    float kept;
  };
  // A wanted facing of 0 counts as unset and takes the direction, so 45 with 0 gives 45, while 45
  // with 30 keeps 30. A wanted facing of exactly 0 therefore cannot be asked for beside another
  // direction.
  const Facing cases[] = {{45.0f, 0.0f, 45.0f}, {45.0f, 30.0f, 30.0f}, {0.0f, 0.0f, 0.0f}};
  for (const Facing& facing : cases) {
    auto path = std::make_shared<MapBiologyData::Path>(MapBiologyData::Path{{1, 2}});
    const MapBiologyData data(8, 2.0f, facing.direction, 1000, 4, "p", path, "h",
                              facing.wantDirection, 3);
    EXPECT_EQ(data.wantDirection, facing.kept) << facing.direction << " " << facing.wantDirection;
    EXPECT_EQ(data.direction, facing.direction);
    EXPECT_EQ(data.luaPath, path);  // the same list, not a copy
    EXPECT_EQ(data.relation, 3);
    EXPECT_EQ(data.headFrame, "");
  }
}

TEST_F(MapBiologyDataTest, PathChangesReplaceTheListAndLeaveTheOldOneToItsHolders) {
  MapBiologyData data = FromTable(
      "{info = {}, speed = 5, startTime = 99, "
      "path = {postions = {{x = 1, y = 1}, {x = 2, y = 2}}}}");
  // Shares the list instead of copying its points, so an update made in place would show up here
  // and fail the check on `before`.
  const std::shared_ptr<MapBiologyData::Path> before = data.luaPath;

  // The move table's points are under its own "positions", not under "path".
  data.UpdataLuaPath(Run("return {positions = {{x = 4, y = 5}, {x = 6}}}")[0].AsTable());
  EXPECT_EQ(CreaturePathPointsOf(data.luaPath), (CreaturePathPoints{{4, 5}, {6, 0}}));
  EXPECT_EQ(CreaturePathPointsOf(before), (CreaturePathPoints{{1, 1}, {2, 2}}));
  // A table without its own "positions" empties the path; the two points set just before do not
  // survive.
  data.UpdataLuaPath(Run("return {path = {positions = {{x = 4, y = 5}}}}")[0].AsTable());
  EXPECT_EQ(CreaturePathPointsOf(data.luaPath), CreaturePathPoints{});

  // The list is already empty here, so only a changed pointer can show that clearing made a new
  // one. Holding the old list also keeps its address from being reused.
  const std::shared_ptr<MapBiologyData::Path> updated = data.luaPath;
  // Clearing also resets the start time and the speed, 99 and 5 in this record.
  data.ClearLuaPath();
  ASSERT_NE(data.luaPath, nullptr);
  EXPECT_NE(data.luaPath, updated);
  EXPECT_TRUE(data.luaPath->empty());
  EXPECT_EQ(data.startTime, 0);
  EXPECT_EQ(data.speed, 0.0f);
}

TEST_F(MapBiologyDataTest, TheStartTimeSetterTakes32BitValuesAndRefusesWiderOnes) {
  struct Start {
    const char* value;
    bool taken;
  };
  // The two accepted values are the ends of the signed 32-bit range, and two of the refused ones
  // lie one step outside it. Only this setter is so narrow: the table reader takes 1700000000123.
  const Start cases[] = {{"2147483647", true},
                         {"-2147483648", true},
                         {"2147483648", false},
                         {"4294967296", false},  // 2^32 would wrap to 0
                         {"-2147483649", false}};
  for (const Start& start : cases) {
    SCOPED_TRACE(start.value);
    // A fresh record for each value, with a start time that none of the cases uses, so a refused
    // call can be seen to leave it untouched.
    Run("data = MapBiologyData.New({info = {}, startTime = 1700000000123})");
    const std::string error = ErrorOf(std::string("data:UpdataPathStartTime(") + start.value + ")");
    const int64_t now = Run("return data.startTime")[0].AsInteger();
    if (start.taken) {
      EXPECT_EQ(error, "");
      EXPECT_EQ(now, std::stoll(start.value));
    } else {
      EXPECT_NE(error.find("does not fit 32 bits"), std::string::npos) << error;
      EXPECT_EQ(now, 1700000000123);
    }
  }
  Run("data = nil");
}

TEST_F(MapBiologyDataTest, TheTextFormListsTheFieldsInOrder) {
  const MapBiologyData data = FromTable(R"({info = {id = 7, status = 4, pid = "p1"},
      speed = 12.5, direction = 90, startTime = 1700000000123})");
  // Whole floats print without decimals, 90 and not 90.0, and an absent head leaves nothing after
  // its label.
  EXPECT_EQ(data.ToString(),
            "MapBiologyData id:7, speed:12.5, direction:90, wantDirection:90, "
            "startTime:1700000000123, status:4, pid:p1, head:");
}

// Scripts make and use the record in its own forms: New in three forms, fields as values,
// methods with ':', the path as an array of points.
TEST_F(MapBiologyDataTest, ScriptsReachTheRecordInItsForms) {
  // Points may be given by name or by position: {3, 4} reads back as x 3, y 4. `made` asks for a
  // facing of 0 and so gets its direction, 45, and its speed ends at 7.5 because the method call
  // follows the assignment. `read` is first given one point and then two, so a length of 2 shows
  // that the update replaces the list and does not append to it.
  const std::vector<lua::Value> results = Run(R"(
    local empty = MapBiologyData.New()
    local made = MapBiologyData.New(3, 1.5, 45, 2000, 4, "p9", {{x = 1, y = 2}, {3, 4}}, "h", 0, 2)
    local read = MapBiologyData.New({info = {id = 4}, speed = 12.5, direction = 90})
    made.speed = 6
    made:UpdataSpeed(7.5)
    read.luaPath = {{x = 8, y = 9}}
    local path = made.luaPath
    read:UpdataLuaPath({positions = {{x = 1, y = 1}, {x = 2, y = 2}}})
    local noPath = MapBiologyData.New(3, 1.5, 45, 2000, 4, nil, nil, nil, 0, 2)
    return empty.relation, made.wantDirection, made.speed, #path, path[2].x, path[2].y,
           read.id, read.wantDirection, #read.luaPath, tostring(read):sub(1, 24),
           noPath.luaPath == nil, noPath.pid == nil
  )");
  ASSERT_EQ(results.size(), 12u);
  EXPECT_EQ(results[0].AsInteger(), -1);
  EXPECT_EQ(results[1].AsNumber(), 45.0);
  EXPECT_EQ(results[2].AsNumber(), 7.5);
  EXPECT_EQ(results[3].AsInteger(), 2);
  EXPECT_EQ(results[4].AsNumber(), 3.0);
  EXPECT_EQ(results[5].AsNumber(), 4.0);
  EXPECT_EQ(results[6].AsInteger(), 4);
  EXPECT_EQ(results[7].AsNumber(), 90.0);
  EXPECT_EQ(results[8].AsInteger(), 2);
  EXPECT_EQ(results[9].AsString(), "MapBiologyData id:4, spe");
  // A nil path passed to the value form stays nil, whereas a table without a path gives an empty
  // list.
  EXPECT_TRUE(results[10].AsBool());
  EXPECT_TRUE(results[11].AsBool());
  // Assigning a bad point from a script raises an error, while the table reader only logs a line
  // and carries on.
  EXPECT_NE(ErrorOf("MapBiologyData.New().luaPath = {{x = 'a', y = 1}}").find("no numbers x and y"),
            std::string::npos);
}

}  // namespace
