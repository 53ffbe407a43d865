/*
 * Checks where a troop unit stands in its formation, from its row, column, sub flag, the boss
 * count and the heading. Each test builds units through the fixture, asks the helper for a
 * position and compares it within a small tolerance. The first two tests call the C++ overloads
 * with tables of cases, and the last reaches the same functions from Lua, where the first argument
 * may be a number or a TroopsData.
 */
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "marches/TroopsData.h"
#include "marches/TroopsRunningHelper.h"
#include "marches/TroopsUnit.h"
#include "marches/TroopsUnitData.h"
#include "platform/engine/core/SceneObject.h"

namespace formation_position_test {

using orvessa::TroopsRunningHelper;
using orvessa::TroopsUnit;
using orvessa::TroopsUnitData;

class TroopsRunningHelperFormationTest : public orvessa_testing::ScriptFixture {
 protected:
  // Only the row, column, offset and sub flag vary between tests. The component belongs to the
  // object Make creates, so callers must not delete the pointer.
  TroopsUnit* Unit(int32_t row, int32_t column, const engine::Vector3& offset, bool isSub) {
    auto* unit = Make("Unit")->AddComponent<TroopsUnit>();
    unit->SetUnitData(std::make_shared<TroopsUnitData>(row, column, 0, 1, 1, offset, 0.0f, offset,
                                                       isSub, nullptr, 0),
                      "");
    return unit;
  }
};

// Turning by a heading goes through float trigonometry, so a coordinate meant to be 0 can come out
// slightly off; exact comparison would fail.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(TroopsRunningHelperFormationTest, BattlePlacesSpreadRowOneAndPushEveryRowAhead) {
  struct Case {
    int32_t row;
    int32_t column;
    int32_t bossCount;
    float dire;
    engine::Vector3 expected;
  };
  // Unequal x and z make a turn visible: at heading 90, (1, 0, 2) becomes (2, 0, -1).
  const engine::Vector3 offset{1.0f, 0.0f, 2.0f};
  const Case cases[] = {
      {0, 0, 0, 0.0f, {1.0f, 0.0f, 2.0f}},  // the hero row: its start place, turned
      {0, 0, 0, 90.0f, {2.0f, 0.0f, -1.0f}},
      {1, 1, 0, 0.0f, {0.5f, 0.0f, 3.0f}},   // left half, no boss: (-0.5, 0, 1)
      {1, 1, 3, 0.0f, {-0.5f, 0.0f, 3.0f}},  // half a unit per boss
      {1, 3, 2, 0.0f, {1.5f, 0.0f, 3.0f}},   // right half: +0.5
      {2, 3, 2, 0.0f, {1.0f, 0.0f, 3.0f}},   // later rows: only ahead
  };
  for (const Case& c : cases) {
    // Names the failing case, since a failure inside ExpectNear reports that function's lines.
    SCOPED_TRACE(testing::Message() << c.row << "/" << c.column << "/" << c.bossCount);
    TroopsUnit* unit = Unit(c.row, c.column, offset, false);
    ExpectNear(TroopsRunningHelper::GetFormationPositionNew(c.dire, unit, c.bossCount, 4),
               c.expected);
  }
  ExpectNear(TroopsRunningHelper::GetFormationPositionNew(0.0f, nullptr, 0, 4), {});

  // This overload reads the heading from the data; with no boss set up, the result equals the
  // bossCount 0 case above.
  orvessa::TroopsData data;
  data.direction = 0.0f;
  ExpectNear(TroopsRunningHelper::GetFormationPosition(&data, Unit(1, 1, offset, false), 4),
             {0.5f, 0.0f, 3.0f});
  ExpectNear(TroopsRunningHelper::GetFormationPosition(nullptr, Unit(1, 1, offset, false), 4), {});
}

TEST_F(TroopsRunningHelperFormationTest, AttackStepsGoOneUnitAheadAndRowOneSubsSideways) {
  struct Case {
    int32_t row;
    int32_t column;
    bool isSub;
    int32_t bossCount;
    engine::Vector3 expected;  // at direction 0
  };
  // Units here have a zero offset, so the result is the step alone. Sideways distance does not
  // simply grow with bosses: in column 3 of 4, counts 0, 1, 2 and 5 give 0.5, 1.5, 1.0 and 1.5.
  const Case cases[] = {
      {2, 0, true, 0, {0.0f, 0.0f, 1.0f}},   // not row 1: one ahead
      {1, 0, false, 0, {0.0f, 0.0f, 1.0f}},  // row 1 but not sub
      {1, 3, true, 0, {0.5f, 0.0f, 1.0f}},   // right half, no boss
      {1, 3, true, 1, {1.5f, 0.0f, 1.0f}},  {1, 3, true, 2, {1.0f, 0.0f, 1.0f}},
      {1, 3, true, 5, {1.5f, 0.0f, 1.0f}},  {1, 1, true, 2, {-1.0f, 0.0f, 1.0f}},  // left half
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "/" << c.column << "/" << c.bossCount);
    TroopsUnit* unit = Unit(c.row, c.column, {}, c.isSub);
    ExpectNear(TroopsRunningHelper::GetFormationPosition(0.0f, unit, c.bossCount, 4), c.expected);
  }
}

TEST_F(TroopsRunningHelperFormationTest, ScriptsReachBothForms) {
  state_.SetGlobal("unit", lua::Value(Unit(1, 1, {}, false)));
  const std::vector<lua::Value> results = Run(R"(
    local a = TroopsRunningHelper.GetFormationPositionNew(0, unit, 0, 4)
    local b = TroopsRunningHelper.GetFormationPosition(0, unit, 0, 4)
    local d = TroopsData.New()
    local c = TroopsRunningHelper.GetFormationPosition(d, unit, 4)
    return a.x, a.z, b.z, c.x
  )");
  EXPECT_NEAR(results[0].AsNumber(), -0.5, 1e-5);
  EXPECT_NEAR(results[1].AsNumber(), 1.0, 1e-5);
  EXPECT_NEAR(results[2].AsNumber(), 1.0, 1e-5);
  EXPECT_NEAR(results[3].AsNumber(), -0.5, 1e-5);
  // Clears the global so the script state no longer refers to the unit.
  state_.SetGlobal("unit", lua::Value());
}

}  // namespace formation_position_test
