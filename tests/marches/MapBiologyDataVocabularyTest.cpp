/*
 * Pins down what scripts see of the march vocabulary: the integers behind the status, profession
 * and unit kind names, and how a unit attribute is built, changed and printed. Apart from the
 * printing case, which stays in C++, the tests run a Lua snippet through the fixture and compare
 * what it returns. The expected numbers are literals rather than values taken from the C++ enums,
 * so renumbering an enum fails here instead of moving the expectation along with it.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "marches/BiologyAttr.h"
#include "marches/UnitType.h"

namespace {

using orvessa::BiologyAttr;
using orvessa::UnitType;

class CreatureVocabularyTest : public orvessa_testing::ScriptFixture {};

// The server's status codes reach the scripts under every name, those sharing a value included.
TEST_F(CreatureVocabularyTest, EveryStatusNameReadsAsTheServersCode) {
  struct Code {
    const char* name;
    int64_t value;
  };
  // A _BATTLE name with a plain counterpart here lies 1024 above it: ARMY_STAY 1 and
  // ARMY_STAY_BATTLE 1025, ARMY_COLLECT 4098 and ARMY_COLLECT_BATTLE 5122. ARMY_BACK breaks the
  // pattern, as 10000 also has the 1024 bit set.
  const Code codes[] = {{"None", -1},
                        {"ARMY_STAY", 1},
                        {"TRUCK_IN_HOME_BUILD", 2},
                        {"INVESTIGATE_IN_HOME_BUILD", 2},
                        {"ARMY_MOVE", 4},
                        {"TRUCK_BACK", 4},
                        {"INVESTIGATE_BACK", 4},
                        {"ARMY_DEAD", 8},
                        {"S_REMOVE", 32},
                        {"ARMY_STAY_BATTLE", 1025},
                        {"ARMY_MOVE_BATTLE", 1028},
                        {"ARMY_REINFORCE", 2050},
                        {"ARMY_REINFORCE_BATTLE", 3074},
                        {"ARMY_COLLECT", 4098},
                        {"ARMY_COLLECT_BATTLE", 5122},
                        {"ARMY_BACK", 10000},
                        {"ARMY_RALLY", 16386},
                        {"ARMY_MOVE_RALLY_GO", 16388},
                        {"ARMY_MOVE_RALLY_GOATTACK", 24580},
                        {"ARMY_MOVE_RALLY_BATTLE", 25604},
                        {"ARMY_REINFORCE_BUILDING", 133122},
                        {"ARMY_REINFORCE_BUILDING_BATTLE", 134146},
                        {"ARMY_RALLY_WAIT", 278530},
                        {"INVESTIGATE_FOG", 2097152},
                        {"INVESTIGATE_BUILD", 4194304},
                        {"INVESTIGATE_IN_BUILD", 4194306},
                        {"TRUCK_TRANSPORT", 8388608},
                        {"TRUCK_IN_BUILD", 8388610},
                        {"INVESTIGATE_EXPLOR", 67108864},
                        {"INVESTIGATE_IN_CAVE", 67108866}};
  for (const Code& code : codes) {
    const std::vector<lua::Value> value = Run(std::string("return MapArmyStatus.") + code.name);
    // Asserted rather than expected, since the next checks index the first value.
    ASSERT_EQ(value.size(), 1u) << code.name;
    // The kind is checked apart from the value, so a float that merely equals the code does not
    // pass.
    EXPECT_EQ(value[0].GetKind(), lua::Value::Kind::Integer) << code.name;
    EXPECT_EQ(value[0].AsInteger(), code.value) << code.name;
  }
  // Only the words "read-only" are looked for, so the rest of the error text may change freely.
  EXPECT_NE(ErrorOf("MapArmyStatus.ARMY_MOVE = 5").find("read-only"), std::string::npos);
}

TEST_F(CreatureVocabularyTest, ProfessionsAndUnitKindsReadAsTheirNumbers) {
  const std::vector<lua::Value> values = Run(R"(
    local p = EnumTroopsProfession
    return p.None, p.Infantry, p.Cavalry, p.Archer, p.StoneThrower, p.Pikeman, p.NumAddOne,
           UnitType.None, UnitType.Troop, UnitType.Guide
  )");
  // Matched by position with the script's return list: seven professions, then three unit kinds.
  // The last two 6s but one apart are NumAddOne and Guide, which are unrelated.
  const std::vector<int64_t> expected = {-1, 1, 2, 3, 4, 5, 6, -1, 0, 6};
  ASSERT_EQ(values.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(values[i].AsInteger(), expected[i]) << "value " << i;
  }
}

TEST_F(CreatureVocabularyTest, AUnitAttributePrintsItsKindByName) {
  struct Printed {
    BiologyAttr attr;
    const char* text;
  };
  // Floats print without trailing zeros, 150.0f as "150". The default attribute prints Troop, not
  // None, because Troop is 0 and None is -1.
  const Printed cases[] = {
      {BiologyAttr(3, UnitType::Monster, 150.0f, 0.5f),
       "BiologyAttr id:3, unitType:Monster, turnActionRate:150, moveSpeed:0.5"},
      {BiologyAttr(), "BiologyAttr id:0, unitType:Troop, turnActionRate:0, moveSpeed:0"},
      // A kind the scripts sent without a name prints as its number.
      {BiologyAttr(9, static_cast<UnitType>(42), 1.25f, 100.0f),
       "BiologyAttr id:9, unitType:42, turnActionRate:1.25, moveSpeed:100"},
  };
  for (const Printed& printed : cases) EXPECT_EQ(printed.attr.ToString(), printed.text);
}

TEST_F(CreatureVocabularyTest, ScriptsMakeAndChangeUnitAttributes) {
  // The text is taken after both assignments, so it shows Guide and 20 * 2 = 40, while the
  // untouched id and turn rate keep their constructor values.
  const std::vector<lua::Value> values = Run(R"(
    local attr = BiologyAttr.New(3, UnitType.Scout, 150, 20)
    attr.moveSpeed = attr.moveSpeed * 2
    attr.unitType = UnitType.Guide
    local empty = BiologyAttr.New()
    return attr.id, attr.unitType, attr.turnActionRate, attr.moveSpeed, tostring(attr),
           empty.unitType
  )");
  ASSERT_EQ(values.size(), 6u);
  EXPECT_EQ(values[0].AsInteger(), 3);
  EXPECT_EQ(values[1].AsInteger(), 6);
  // Exact comparison works because 150 and 40 have exact float representations.
  EXPECT_EQ(values[2].AsNumber(), 150.0);
  EXPECT_EQ(values[3].AsNumber(), 40.0);
  EXPECT_EQ(values[4].AsString(),
            "BiologyAttr id:3, unitType:Guide, turnActionRate:150, moveSpeed:40");
  EXPECT_EQ(values[5].AsInteger(), 0);
}

}  // namespace
