#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MapBiologyPathsFixture.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsRunningHelper.h"

namespace map_biology_paths_test {

using orvessa::MapBiology;

// The server-time walk on the corner path at speed 100: the current point it reports and the
// rest of the path it gives, by the start time against the server clock.
TEST_F(MapBiologyPathsFixture, TheServerTimeWalkFindsTheCurrentPointAndTheRest) {
  struct Case {
    std::string what;
    std::optional<int64_t> startTime;  // none: the corner path started this long before now
    int64_t elapsedMs;
    std::vector<engine::Vector2> path;
    engine::Vector2 current;
    std::vector<engine::Vector2> rest;
  };
  const engine::Vector2 none = MapBiology::NonePoint;
  const std::vector<Case> cases = {
      {"1 s back", {}, 1000, CornerPath(), {100, 0}, {{100, 0}, {300, 0}, {300, 300}}},
      {"3 s back: exactly at the corner", {}, 3000, CornerPath(), none, {{300, 0}, {300, 300}}},
      {"10 s back: beyond the end", {}, 10000, CornerPath(), none, {}},
      {"6 s back: exactly at the end", {}, 6000, CornerPath(), none, {}},
      {"now: on the first point", {}, 0, CornerPath(), {0, 0}, {{0, 0}, {300, 0}, {300, 300}}},
      {"1 s ahead: behind the first point",
       {},
       -1000,
       CornerPath(),
       {-100, 0},
       {{-100, 0}, {300, 0}, {300, 300}}},
      {"start time 0", 0, 0, CornerPath(), none, {}},
      {"one point", {}, 1000, {{50, 50}}, none, {}},
      {"a segment of no length, 1 s ahead",
       {},
       -1000,
       {{7, 7}, {7, 7}, {9, 9}},
       {7, 7},
       {{7, 7}, {7, 7}, {9, 9}}},
  };
  for (const Case& c : cases) {
    auto creature = MakeWalker(1, UnitType::Troop, false, c.elapsedMs, c.path);
    if (c.startTime) creature->mapBiologyData->startTime = *c.startTime;
    std::vector<engine::Vector2> reported;
    const std::vector<engine::Vector2> rest = creature->CalculationNewPosition(
        creature->mapBiologyData.get(),
        [&reported](const engine::Vector2& point) { reported.push_back(point); });
    ASSERT_EQ(reported.size(), 1u) << c.what;
    EXPECT_TRUE(reported[0] == c.current) << c.what << ": " << reported[0].ToString();
    ASSERT_EQ(rest.size(), c.rest.size()) << c.what;
    for (size_t i = 0; i < rest.size(); ++i) {
      EXPECT_TRUE(rest[i] == c.rest[i]) << c.what << ", point " << i << ": " << rest[i].ToString();
    }
    // Without a callback the same rest comes back.
    EXPECT_EQ(creature->CalculationNewPosition(creature->mapBiologyData.get(), {}).size(),
              c.rest.size())
        << c.what;
  }
}

TEST_F(MapBiologyPathsFixture, AMissingRecordOrPathGivesTheNonePoint) {
  auto creature = MakeWalker(1, UnitType::Troop, false, 1000);
  engine::Vector2 reported{5, 5};
  const auto record = [&reported](const engine::Vector2& point) { reported = point; };
  EXPECT_TRUE(creature->CalculationNewPosition(nullptr, record).empty());
  EXPECT_TRUE(reported == MapBiology::NonePoint);
  reported = {5, 5};
  creature->mapBiologyData->luaPath.reset();
  EXPECT_TRUE(creature->CalculationNewPosition(creature->mapBiologyData.get(), record).empty());
  EXPECT_TRUE(reported == MapBiology::NonePoint);
}

// A walk that replaces the server-time one: it reports the point the snap truncates.
class CreatureAtFractionalPoint : public TestCreature {
 public:
  std::vector<engine::Vector2> CalculationNewPosition(const orvessa::MapBiologyData*,
                                                      const PointCallback& callback) override {
    if (callback) callback({100.9f, 0.5f});
    return {{100.9f, 0.5f}, {300, 0}};
  }
};

// The snap (here through RecalculationPath, which also hands the rest to the mover): the
// creature's coordinates, world position and full look go to the server-time point; without a
// point they stay.
TEST_F(MapBiologyPathsFixture, TheSnapPlacesTheCreatureOnItsServerTimePoint) {
  struct Case {
    std::string what;
    int64_t elapsedMs;
    bool moved;
    int32_t x, z;
  };
  const Case cases[] = {
      {"1 s back", 1000, true, 100, 0},
      {"3 s back: the corner", 3000, true, 300, 0},
      {"1 s ahead", -1000, true, -100, 0},
      {"10 s back: arrived, no snap", 10000, false, 0, 0},
  };
  for (const Case& c : cases) {
    auto creature = MakeWalker(1, UnitType::Troop, true, c.elapsedMs);
    creature->SetPos(40, 40);
    creature->ItemTran()->SetPosition(WorldAt(40, 40));
    const std::optional<std::vector<engine::Vector3>> rest = creature->RecalculationPath(true);
    const int32_t x = c.moved ? c.x : 40;
    const int32_t z = c.moved ? c.z : 40;
    EXPECT_EQ(creature->X(), x) << c.what;
    EXPECT_EQ(creature->Z(), z) << c.what;
    EXPECT_TRUE(creature->WorldPosition() == WorldAt(x, z)) << c.what;
    EXPECT_TRUE(creature->ItemTran()->Position() == WorldAt(x, z)) << c.what;
    EXPECT_EQ(rest.has_value(), c.moved) << c.what;
  }

  auto fractional = std::make_shared<CreatureAtFractionalPoint>();
  fractional->SetId(2);
  fractional->SetMapBiologyData(map_biology_test::MakeData(2, 100.0f, 4));
  fractional->BuildLook(1);
  fractional->RecalculationPath(false);
  EXPECT_EQ(fractional->X(), 100);
  EXPECT_EQ(fractional->Z(), 0);
  EXPECT_TRUE(fractional->ItemTran()->Position() == WorldAt(100, 0));
}

// With a walk to do, the rest becomes the creature's correction points as world points, its
// second point the next point, and the mover walks them from the snapped position.
TEST_F(MapBiologyPathsFixture, RecalculationRestartsTheWalkFromServerTime) {
  auto creature = MakeWalker(1, UnitType::Troop, true, 1000);
  const std::optional<std::vector<engine::Vector3>> rest = creature->RecalculationPath(true);
  const std::vector<engine::Vector3> expected = WorldPath({{100, 0}, {300, 0}, {300, 300}});
  ASSERT_TRUE(rest.has_value());
  ExpectPoints(*rest, expected, "returned");
  ExpectPoints(creature->GetCorrectionPoints(), expected, "correction points");
  EXPECT_TRUE(creature->nextPoint == expected[1]);
  ASSERT_TRUE(creature->mboScript->Points.has_value());
  ExpectPoints(*creature->mboScript->Points, expected, "the mover's points");
  EXPECT_TRUE(creature->mboScript->IsMove);

  // Without the calculation flag it only snaps.
  auto snapOnly = MakeWalker(2, UnitType::Troop, true, 1000);
  EXPECT_FALSE(snapOnly->RecalculationPath(false).has_value());
  EXPECT_EQ(snapOnly->X(), 100);
  EXPECT_TRUE(snapOnly->GetCorrectionPoints().empty());
  EXPECT_FALSE(snapOnly->mboScript->IsMove);

  // A look not ready answers none and stays.
  auto notReady = MakeWalker(3, UnitType::Troop, false, 1000);
  EXPECT_FALSE(notReady->RecalculationPath(true).has_value());
  EXPECT_EQ(notReady->X(), 0);
}

// Move: the path and its correction against server time are stored; a ready look snaps and
// walks the rest; a look not ready only keeps the points for later.
TEST_F(MapBiologyPathsFixture, MoveWalksFromServerTimeOnceTheLookIsReady) {
  const std::vector<engine::Vector3> path = WorldPath(CornerPath());
  const std::vector<engine::Vector3> corrected = WorldPath({{100, 0}, {300, 0}, {300, 300}});

  auto ready = MakeWalker(1, UnitType::Troop, true, 1000);
  ready->Move(path, path.front());
  ExpectPoints(ready->pathPoints, path, "ready: path points");
  ExpectPoints(ready->GetCorrectionPoints(), corrected, "ready: correction points");
  EXPECT_EQ(ready->X(), 100);
  EXPECT_TRUE(ready->ItemTran()->Position() == WorldAt(100, 0));
  EXPECT_TRUE(ready->mboScript->IsMove);
  ASSERT_TRUE(ready->mboScript->Points.has_value());
  ExpectPoints(*ready->mboScript->Points, corrected, "ready: the mover's points");
  // Move shows a march's route line.
  EXPECT_TRUE(lines_->IsExistPath(1));

  auto waiting = MakeWalker(2, UnitType::Troop, false, 1000);
  waiting->Move(path, path.front());
  ExpectPoints(waiting->pathPoints, path, "not ready: path points");
  // The correction needs a ready look: none, with the walker's warning.
  EXPECT_TRUE(waiting->GetCorrectionPoints().empty());
  EXPECT_TRUE(log_.Contains("'!mapBiology.ReadyState()':True"));
  EXPECT_EQ(waiting->X(), 0);
  EXPECT_FALSE(waiting->mboScript);
  EXPECT_FALSE(lines_->IsExistPath(2));
}

// The walker's creature overloads: the creature's readiness, data and id go to the walk.
TEST_F(MapBiologyPathsFixture, TheWalkerAnswersForACreature) {
  using orvessa::TroopsRunningHelper;
  const std::vector<engine::Vector3> corrected = WorldPath({{100, 0}, {300, 0}, {300, 300}});
  auto ready = MakeWalker(21, UnitType::Troop, true, 1000);
  ExpectPoints(TroopsRunningHelper::CorrectionPoints(ready.get()), corrected, "integer walk");
  ExpectPoints(TroopsRunningHelper::CorrectionPointsOld(ready.get()), corrected, "budget walk");

  EXPECT_TRUE(TroopsRunningHelper::CorrectionPoints(nullptr).empty());
  EXPECT_TRUE(TroopsRunningHelper::CorrectionPointsOld(nullptr).empty());
  EXPECT_EQ(log_.Warnings().size(), 0u);

  auto notReady = MakeWalker(22, UnitType::Troop, false, 1000);
  EXPECT_TRUE(TroopsRunningHelper::CorrectionPoints(notReady.get()).empty());
  EXPECT_TRUE(TroopsRunningHelper::CorrectionPointsOld(notReady.get()).empty());
  EXPECT_EQ(log_.CountContaining("`Warning CorrectionPoints: 'mapBiology==null':False, "
                                 "'!mapBiology.ReadyState()':True, "
                                 "'mapBiology.mapBiologyData == null':False, id:22"),
            2);
}

// Coming into sight restarts the walk from server time: the rest becomes both the path and the
// correction points.
TEST_F(MapBiologyPathsFixture, ShowingACreatureRestartsItsPathFromServerTime) {
  auto creature = MakeWalker(1, UnitType::Troop, true, 1000);
  creature->ChangeInSight(false);
  creature->ChangeInSight(true);
  const std::vector<engine::Vector3> rest = WorldPath({{100, 0}, {300, 0}, {300, 300}});
  ExpectPoints(creature->pathPoints, rest, "path points");
  ExpectPoints(creature->GetCorrectionPoints(), rest, "correction points");
  EXPECT_TRUE(creature->nextPoint == rest[1]);
  EXPECT_EQ(creature->X(), 100);
  EXPECT_TRUE(creature->mboScript->IsMove);
}

}  // namespace map_biology_paths_test
