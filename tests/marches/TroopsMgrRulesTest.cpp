/*
 * Feeds small tables of inputs to the march manager's rules and compares each answer with a worked
 * value. Most cases travel as script text: Eval puts "return" before an expression, runs it and
 * hands back the first result. Rules that the scripts cannot reach are called directly or through
 * the access struct, which forwards to the manager without adding logic. The fixture clears the
 * manager's static state before and after each of its tests, so the manager behind
 * TroopsMgr.Instance starts without anything an earlier test built, such as the colour table.
 */
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "formations/PathfindingMgr.h"
#include "marches/MapBiologyData.h"
#include "marches/TroopsMgr.h"

namespace orvessa {

// The tests' way to the route rules over a march's data (marches register later) and to the
// colour table.
struct TroopsMgrRulesAccess {
  // Null data is a legal argument here and in PathTypeOfData; it stands for an id without a march
  // and yields white and Neutrality.
  static engine::Color PathColorOfData(const MapBiologyData* data) {
    return TroopsMgr::PathColorOfData(data);
  }
  static PathfindingMgr::PathType PathTypeOfData(const MapBiologyData* data) {
    return TroopsMgr::PathTypeOfData(data);
  }
  // Does not return normally in these tests: the relation is written to data first, then
  // std::logic_error comes out of the route lines.
  static void SetPathColorOfData(MapBiologyData* data, int64_t id, const engine::Color& color,
                                 int32_t newRelation) {
    TroopsMgr::SetPathColorOfData(data, id, color, newRelation);
  }
  // Only looks at whether the optional is filled. Asking for a colour instead would build the
  // table and spoil the check.
  static bool HasColorTable(const TroopsMgr& manager) {
    return manager.troopsColorDict.has_value();
  }
};

}  // namespace orvessa

namespace troops_rules_test {

using orvessa::PathfindingMgr;
using orvessa::TroopsMgr;
using orvessa::TroopsMgrRulesAccess;
using PathType = PathfindingMgr::PathType;

// Compares channel by channel with a few rounding steps of tolerance, since expected values such
// as 135/255 have no exact float form. The label names the failing case for each channel.
void ExpectColor(const engine::Color& got, const engine::Color& expected, const std::string& what) {
  EXPECT_FLOAT_EQ(got.r, expected.r) << what;
  EXPECT_FLOAT_EQ(got.g, expected.g) << what;
  EXPECT_FLOAT_EQ(got.b, expected.b) << what;
  EXPECT_FLOAT_EQ(got.a, expected.a) << what;
}

// The scripts reach the rules on the class table and on TroopsMgr.Instance, a manager on a
// scene object of the test.
class TroopsMgrRulesTest : public orvessa_testing::ScriptFixture {
 protected:
  // The reset has to come before the script creates the manager; done afterwards, it would wipe
  // the state that the test is about to use.
  TroopsMgrRulesTest() {
    TroopsMgr::ResetStatics();
    Run("marches = TroopsMgr.New(SceneObject.New('Marches'))");
  }
  ~TroopsMgrRulesTest() override { TroopsMgr::ResetStatics(); }

  // An expression that returns no values gives a default Value instead of an index past the end.
  // Further results are dropped, so tests that need several call Run themselves.
  lua::Value Eval(const std::string& expression) {
    const std::vector<lua::Value> results = Run("return " + expression);
    return results.empty() ? lua::Value() : results[0];
  }
};

// Moving and fighting are independent answers: 1028 and 25604 are both, 16388 only moves and 1025
// only fights.
TEST_F(TroopsMgrRulesTest, StatusCodesAreSortedIntoMovingFightingAndInsideABuilding) {
  struct Case {
    int32_t status;
    bool moving;
    bool fighting;
    bool inBuild;
  };
  // Codes that are sums of others do not inherit their answers: 3074 is 2050 + 1024 and 1028 is
  // 1024 + 4, yet the first is only inside a building and the second moves and fights, while 1024
  // alone is nothing.
  const Case cases[] = {
      {4, true, false, false},        {8, true, false, false},  // ARMY_DEAD counts as moving
      {1028, true, true, false},      {16388, true, false, false},
      {24580, true, false, false},    {25604, true, true, false},
      {2097152, true, false, false},  {4194304, true, false, false},
      {8388608, true, false, false},  {67108864, true, false, false},
      {1025, false, true, false},     {2, false, false, true},
      {2050, false, false, true},     {3074, false, false, true},
      {4098, false, false, true},     {5122, false, false, true},
      {16386, false, false, true},    {133122, false, false, true},
      {134146, false, false, true},   {278530, false, false, true},
      {4194306, false, false, true},  {8388610, false, false, true},
      {67108866, false, false, true}, {1, false, false, false},
      {32, false, false, false},      {10000, false, false, false},
      {1024, false, false, false},    {-1, false, false, false},
      {4 | 1, false, false, false},  // codes are whole values, not bits
  };
  for (const Case& c : cases) {
    const std::string status = std::to_string(c.status);
    EXPECT_EQ(Eval("TroopsMgr.IsMoveStatus(" + status + ")").AsBool(), c.moving) << status;
    EXPECT_EQ(Eval("TroopsMgr.IsBattleStatus(" + status + ")").AsBool(), c.fighting) << status;
    EXPECT_EQ(Eval("TroopsMgr.Instance:IsTroopInBuild(" + status + ")").AsBool(), c.inBuild)
        << status;
  }
}

TEST_F(TroopsMgrRulesTest, DirectionsFallIntoTheEightOrientationBuckets) {
  struct Case {
    const char* rotate;
    int32_t degrees;
    int32_t index;
    // The direction folded onto 0 to 180, so left and right share an animation: 315 becomes 360 -
    // 315 = 45, 270 becomes 90 and 225 becomes 135.
    int32_t playAnim;
  };
  // A bucket's upper edge belongs to it: 22.5 still gives 0 and 22.6 gives 45, just as 67.5 stays
  // at 45 and 337.5 at 315. Input beyond a full turn is not wrapped: 400 would wrap to 40 and give
  // 45, but the answer is 0.
  const Case cases[] = {
      {"350", 0, 0, 0},     {"337.5", 315, 7, 45}, {"22.5", 0, 0, 0},   {"22.6", 45, 1, 45},
      {"67.5", 45, 1, 45},  {"300", 315, 7, 45},   {"250", 270, 6, 90}, {"200", 180, 4, 180},
      {"225", 225, 5, 135}, {"-10", 0, 0, 0},      {"0", 0, 0, 0},      {"400", 0, 0, 0},
      {"0/0", -1, -1, -1},  // not a number
  };
  for (const Case& c : cases) {
    const std::string rotate = c.rotate;
    EXPECT_EQ(Eval("TroopsMgr.Instance:DireToOrientation(" + rotate + ", true)").AsInteger(),
              c.degrees)
        << rotate;
    EXPECT_EQ(Eval("TroopsMgr.Instance:DireToOrientation(" + rotate + ", false)").AsInteger(),
              c.index)
        << rotate;
    EXPECT_EQ(Eval("TroopsMgr.Instance:DireToPlayAnimOrientation(" + rotate + ")").AsInteger(),
              c.playAnim)
        << rotate;
  }
}

TEST_F(TroopsMgrRulesTest, OrientationIndicesAndDegreesConvertAndValidate) {
  struct Case {
    int32_t value;
    int32_t byIndex;    // GetOrientationByIndex(value)
    int32_t indexOf;    // GetOrientationIndexByOrientation(value)
    bool validDegrees;  // IsValidOrientation(value, true)
    bool validIndex;    // IsValidOrientation(value, false)
  };
  // An index runs from 0 to 7 and degrees are index times 45, so 2 and 90 convert into each other.
  // Only 0 is valid in both readings. 360 is refused as degrees because 0 already names that
  // direction, and failed conversions give -1.
  const Case cases[] = {
      {0, 0, 0, true, true},     {2, 90, -1, false, true},    {7, 315, -1, false, true},
      {8, -1, -1, false, false}, {-1, -1, -1, false, false},  {90, -1, 2, true, false},
      {315, -1, 7, true, false}, {100, -1, -1, false, false}, {360, -1, -1, false, false},
  };
  for (const Case& c : cases) {
    const std::string v = std::to_string(c.value);
    EXPECT_EQ(Eval("TroopsMgr.Instance:GetOrientationByIndex(" + v + ")").AsInteger(), c.byIndex)
        << v;
    EXPECT_EQ(Eval("TroopsMgr.Instance:GetOrientationIndexByOrientation(" + v + ")").AsInteger(),
              c.indexOf)
        << v;
    EXPECT_EQ(Eval("TroopsMgr.Instance:IsValidOrientation(" + v + ", true)").AsBool(),
              c.validDegrees)
        << v;
    EXPECT_EQ(Eval("TroopsMgr.Instance:IsValidOrientation(" + v + ", false)").AsBool(),
              c.validIndex)
        << v;
  }
  EXPECT_EQ(Eval("EnumTexOrientation.UpperLeft").AsInteger(), 315);
  // NUM is the count of directions, not one of them; the table above shows 8 refused both as an
  // index and as degrees.
  EXPECT_EQ(Eval("EnumTexOrientation.NUM").AsInteger(), 8);
}

// Stays off the scripts: the engine side's own rounding, 360 (not 0) from 337.5 on.
TEST(TroopsMgrConvertToDirectionTest, DirectionsRoundToMultiplesOf45WithinZeroTo360) {
  struct Case {
    float direction;
    int32_t expected;
  };
  // Negative input is wrapped before rounding: -400 + 720 = 320, and 320 / 45 is about 7.1, so
  // 315. Halves round up here, so 22.5 gives 45 where DireToOrientation gives 0. Input that is not
  // finite gives 0.
  const Case cases[] = {
      {-30, 315},  {350, 360}, {337.5f, 360}, {337.4f, 315}, {720, 0},      {22.4f, 0},
      {22.5f, 45}, {-360, 0},  {-400, 315},   {NAN, 0},      {INFINITY, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TroopsMgr::ConvertToDirection(c.direction), c.expected) << c.direction;
  }
}

TEST_F(TroopsMgrRulesTest, UnitColoursComeFromATableBuiltOnFirstUse) {
  const engine::Color red(1, 0, 0, 1);
  // "#0587FF": bytes 5, 135, 255 over 255.
  const engine::Color friendly(5.0f / 255.0f, 135.0f / 255.0f, 1.0f, 1.0f);
  TroopsMgr* manager = TroopsMgr::Instance();
  ASSERT_NE(manager, nullptr);
  // Must run before the first colour query below, because that query fills the table.
  EXPECT_FALSE(TroopsMgrRulesAccess::HasColorTable(*manager));
  struct Case {
    int32_t relation;
    engine::Color expected;
  };
  // Relations 1 and 2 share one colour and 5 has its own; the other values tried, including the
  // negative one, come out red.
  const Case cases[] = {
      {0, red}, {1, friendly}, {2, friendly},
      {3, red}, {4, red},      {5, engine::Color(0.588f, 0.357f, 0.247f, 1.0f)},
      {7, red}, {-1, red},
  };
  for (const Case& c : cases) {
    const std::vector<lua::Value> rgba =
        Run("local c = TroopsMgr.Instance:GetSpriteSheetColorByRelation(" +
            std::to_string(c.relation) + ") return c.r, c.g, c.b, c.a");
    ASSERT_EQ(rgba.size(), 4u);
    ExpectColor({static_cast<float>(rgba[0].AsNumber()), static_cast<float>(rgba[1].AsNumber()),
                 static_cast<float>(rgba[2].AsNumber()), static_cast<float>(rgba[3].AsNumber())},
                c.expected, "relation " + std::to_string(c.relation));
  }
  EXPECT_TRUE(TroopsMgrRulesAccess::HasColorTable(*manager));
}

// Until marches register, every id is without a march: white and Neutrality, and SetPathColor
// does nothing. Over a march's data the relation decides.
TEST_F(TroopsMgrRulesTest, RouteColourAndStyleFollowTheMarchsRelation) {
  for (const char* id : {"1", "42", "0", "-5"}) {
    const std::vector<lua::Value> rgba =
        Run(std::string("local c = TroopsMgr.Instance:GetTroopsPathColor(") + id +
            ") return c.r, c.g, c.b, c.a, TroopsMgr.Instance:GetTroopsPathType(" + id + ")");
    ASSERT_EQ(rgba.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(rgba[i].AsNumber(), 1.0) << id;
    // The expected number is read from the scripts' own enumeration, so this also ties the
    // returned integer to the name that scripts use.
    EXPECT_EQ(rgba[4].AsInteger(), Eval("PathfindingMgr.PathType.Neutrality").AsInteger()) << id;
  }
  // Without a march the call ends before it reaches the route lines' setter, which is the part
  // that throws in the next test.
  EXPECT_NO_THROW(TroopsMgr::SetPathColor(42, engine::Color(1, 0, 0, 1), 3));

  struct Case {
    int32_t relation;
    engine::Color color;
    PathType type;
  };
  // These are separate from the unit colours: relation 0 is red in the sprite table but white for
  // a route. Values outside 1 to 3 are neutral.
  const Case cases[] = {
      {1, {0, 1, 0, 1}, PathType::Own},        {2, {0, 0, 1, 1}, PathType::Ally},
      {3, {1, 0, 0, 1}, PathType::Enemy},      {0, {1, 1, 1, 1}, PathType::Neutrality},
      {4, {1, 1, 1, 1}, PathType::Neutrality}, {-1, {1, 1, 1, 1}, PathType::Neutrality},
  };
  for (const Case& c : cases) {
    orvessa::MapBiologyData data;
    data.relation = c.relation;
    ExpectColor(TroopsMgrRulesAccess::PathColorOfData(&data), c.color,
                "relation " + std::to_string(c.relation));
    EXPECT_EQ(TroopsMgrRulesAccess::PathTypeOfData(&data), c.type) << c.relation;
  }
  ExpectColor(TroopsMgrRulesAccess::PathColorOfData(nullptr), {1, 1, 1, 1}, "no data");
  EXPECT_EQ(TroopsMgrRulesAccess::PathTypeOfData(nullptr), PathType::Neutrality);
}

// The relation is stored first; then the route lines' colour setter fails, as it always does.
TEST_F(TroopsMgrRulesTest, SettingARouteColourStoresTheRelationThenFailsInTheRouteLines) {
  struct Case {
    int32_t newRelation;
    int32_t relationAfter;
  };
  // A new relation of -1 means "keep the old one", so the stored 2 survives, while 3 replaces it.
  for (const Case& c : {Case{3, 3}, Case{-1, 2}}) {
    orvessa::MapBiologyData data;
    data.relation = 2;
    EXPECT_THROW(TroopsMgrRulesAccess::SetPathColorOfData(&data, 9, {1, 0, 0, 1}, c.newRelation),
                 std::logic_error);
    // Reading the record after the exception is what proves the order: the store is not undone by
    // the failure.
    EXPECT_EQ(data.relation, c.relationAfter) << c.newRelation;
  }
  EXPECT_EQ(ErrorOf("PathfindingMgr.SetPathColor(9, {r = 1, g = 0, b = 0, a = 1})")
                    .find("PathfindingMgr.SetPathColor is not implemented") != std::string::npos,
            true);
  // Kept off the scripts.
  EXPECT_TRUE(
      Eval("TroopsMgr.SetPathColor == nil and TroopsMgr.ConvertToDirection == nil").AsBool());
}

TEST_F(TroopsMgrRulesTest, ATroopsGradeIsTheLastDigitOfItsId) {
  struct Case {
    int32_t id;
    int32_t grade;
  };
  // An id of one character has no grade, so 7 and 0 give -1 while 10 gives 0. -3 has two
  // characters with its sign and gives 3.
  const Case cases[] = {{10205, 5}, {7, -1}, {0, -1}, {10, 0}, {-3, 3}, {2147483647, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(Eval("TroopsMgr.Instance:GetTroopsGradeByTroopsID(" + std::to_string(c.id) + ")")
                  .AsInteger(),
              c.grade)
        << c.id;
  }
}

// The first point is where the walker stands and the second where it goes. Heading -z is 180 and
// heading -x is 270, which puts 0 at +z and 90 at +x. The second check starts away from the
// origin, so the difference of the points has to be used.
TEST_F(TroopsMgrRulesTest, TheCoordinateAngleIsTheWalkersHeading) {
  EXPECT_NEAR(
      Eval("TroopsMgr.GetCoordAgle({x = 0, y = 0, z = 0}, {x = 0, y = 0, z = -5})").AsNumber(),
      180.0, 1e-4);
  EXPECT_NEAR(
      Eval("TroopsMgr.GetCoordAgle({x = 2, y = 0, z = 2}, {x = 1, y = 0, z = 2})").AsNumber(),
      270.0, 1e-4);
}

}  // namespace troops_rules_test
