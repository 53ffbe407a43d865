#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PathQueriesFixture.h"
#include "formations/PathObstacleItem.h"
#include "formations/PathfindingObstacle.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/render/Mesh.h"

namespace {

using engine::Bounds;
using engine::Vector3;
using orvessa::PathfindingObstacle;

// A floor from (0, 0) to (20, 10) cut by a wall at x 9 to 11 with a gate at z 4 to 6, where an
// obstacle may stand.
navbake::BakeInput GateMap() {
  navbake::BakeInput input;
  input.ground = {navtest::Floor(20, 10)};
  input.walls = {navtest::Box(9, 0, 0, 11, 3, 4), navtest::Box(9, 0, 6, 11, 3, 10)};
  input.obstacleAreas = {navtest::Box(9, 0, 4, 11, 2, 6)};
  return input;
}

// Records the box updates asked of it; answers no search.
class RecordingGraph final : public navigation::PathGraph {
 public:
  struct Update {
    Bounds box;
    std::vector<Bounds> obstacles;
  };
  explicit RecordingGraph(std::vector<Update>& updates) : updates_(updates) {}

  void SetMaxNearestDistance(float) override {}
  float MaxNearestDistance() const override { return 0; }
  std::optional<Vector3> NearestPoint(const Vector3&) const override { return std::nullopt; }
  navigation::PathResult FindPath(const Vector3&, const Vector3&) const override {
    return navigation::PathResult::Failed("recording only");
  }
  navigation::PathResult FindRandomPath(const Vector3&, float, float) const override {
    return navigation::PathResult::Failed("recording only");
  }
  std::vector<Vector3> RandomPoints(const Vector3&, float, int) const override { return {}; }
  void UpdateBox(const Bounds& box, std::span<const Bounds> obstacles) override {
    updates_.push_back(Update{box, {obstacles.begin(), obstacles.end()}});
  }

 private:
  std::vector<Update>& updates_;
};

class PathfindingObstacleTest : public orvessa_testing::PathQueriesFixture {
 protected:
  // A block of the given size around the object's origin, as a mesh collider with an obstacle
  // (dynamic or not) on an object at `center`.
  PathfindingObstacle* Obstacle(const std::string& name, const Vector3& center, const Vector3& size,
                                bool dynamic) {
    engine::SceneObject* object = Make(name);
    object->GetTransform()->SetPosition(center);
    engine::Mesh* mesh = engine::Mesh::Create(name);
    mesh->SetVertices({size * -0.5f, size * 0.5f});
    object->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
    auto* obstacle = object->AddComponent<PathfindingObstacle>();
    obstacle->isDynamic = dynamic;
    return obstacle;
  }

  bool GateOpen() const { return !host_->Graph(0)->FindPath({3, 0, 5}, {17, 0, 5}).error; }

  static Bounds BoxOf(const Vector3& min, const Vector3& max) {
    Bounds box;
    box.SetMinMax(min, max);
    return box;
  }

  int DiagnosticLines() const {
    int lines = 0;
    for (const std::string& line : log_.Warnings()) {
      if (line.rfind("newBounds size:", 0) == 0) ++lines;
    }
    return lines;
  }
};

// A static obstacle standing in the gate writes itself into the graph when it starts and closes
// the way; switched off it frees the way again.
TEST_F(PathfindingObstacleTest, AnObstacleInTheGateBlocksTheWayAndFreesItWhenSwitchedOff) {
  LoadMap(GateMap());
  ASSERT_TRUE(GateOpen());
  PathfindingObstacle* obstacle = Obstacle("Gate", {10, 1, 5}, {2, 2, 2}, false);
  EXPECT_TRUE(GateOpen()) << "written when it starts, not when it wakes";
  Step();
  EXPECT_FALSE(GateOpen());
  EXPECT_EQ(DiagnosticLines(), 1);
  StepFrames(20);
  EXPECT_EQ(DiagnosticLines(), 1) << "a static obstacle writes itself once";

  obstacle->SetEnabled(false);
  EXPECT_TRUE(GateOpen());
  EXPECT_FALSE(obstacle->prevEnabled);
}

// The diagnostic lines of a write: the new, merged and previous boxes, each by size, centre,
// extents, maximum and minimum corner.
TEST_F(PathfindingObstacleTest, AWriteTellsItsThreeBoxes) {
  LoadMap(GateMap());
  Obstacle("Gate", {10, 1, 5}, {2, 2, 2}, false);
  Step();
  const std::string box =
      " size:(2.00, 2.00, 2.00), center:(10.00, 1.00, 5.00), extents:(1.00, 1.00, 1.00), "
      "max:(11.00, 2.00, 6.00), min:(9.00, 0.00, 4.00)";
  EXPECT_EQ(log_.Warnings(),
            (std::vector<std::string>{"newBounds" + box, "merged" + box, "prevBounds" + box}));
}

// A dynamic obstacle checks every checkTime seconds of real time and writes itself again when a
// corner of its box moved more than updateError, or it turned as far; a write covers the merged
// box when the old and new boxes overlap enough, else the old box and then the new one.
TEST_F(PathfindingObstacleTest, DynamicObstaclesWriteWhenMovedFarEnoughOverTheRightBoxes) {
  std::vector<RecordingGraph::Update> updates;
  host_->SetGraph(std::make_unique<RecordingGraph>(updates), true);
  PathfindingObstacle* obstacle = Obstacle("Cart", {1, 1, 1}, {2, 2, 2}, true);
  engine::Transform* cart = obstacle->GetTransform();

  struct StepCase {
    const char* what;
    Vector3 moveBy;
    float turnBy;
    double realSeconds;  // real time passing before the frame, besides the frame's own
    std::vector<Bounds> boxes;
  };
  const std::vector<StepCase> steps = {
      {"the first check writes", {}, 0, 0, {BoxOf({0, 0, 0}, {2, 2, 2})}},
      {"moved less than updateError", {0.5f, 0, 0}, 0, 0.3, {}},
      {"moved far enough, but too soon", {0.6f, 0, 0}, 0, 0, {}},
      {"checked: one update over the merged box", {}, 0, 0.3, {BoxOf({0, 0, 0}, {3.1f, 2, 2})}},
      {"moved far: the old box, then the new",
       {10, 0, 0},
       0,
       0.3,
       {BoxOf({1.1f, 0, 0}, {3.1f, 2, 2}), BoxOf({11.1f, 0, 0}, {13.1f, 2, 2})}},
      // The box stays; the turn (a quarter times the extents' length) is beyond updateError.
      {"turned in place by a quarter", {}, 90, 0.3, {BoxOf({11.1f, 0, 0}, {13.1f, 2, 2})}},
  };
  for (const StepCase& step : steps) {
    SCOPED_TRACE(step.what);
    updates.clear();
    cart->SetPosition(cart->Position() + step.moveBy);
    if (step.turnBy != 0) {
      cart->SetRotation(engine::Quaternion::AngleAxis(step.turnBy, Vector3::Up()) *
                        cart->Rotation());
    }
    Clock().AdvanceMonotonic(step.realSeconds);
    Step();
    ASSERT_EQ(updates.size(), step.boxes.size());
    for (size_t i = 0; i < updates.size(); ++i) {
      EXPECT_NEAR((updates[i].box.Min() - step.boxes[i].Min()).Magnitude(), 0, 1e-4) << i;
      EXPECT_NEAR((updates[i].box.Max() - step.boxes[i].Max()).Magnitude(), 0, 1e-4) << i;
      ASSERT_EQ(updates[i].obstacles.size(), 1u) << "the obstacle's box as it is now";
    }
  }
}

// The collider missing when the obstacle wakes is an error naming the object; a dynamic
// obstacle whose collider is destroyed later says so and switches itself off.
TEST_F(PathfindingObstacleTest, AMissingColliderIsAnErrorAndARemovedOneSwitchesTheObstacleOff) {
  LoadMap(GateMap());
  engine::SceneObject* bare = Make("Bare");
  bare->AddComponent<PathfindingObstacle>();
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find("'Bare'"), std::string::npos) << log_.Errors()[0];

  log_.Clear();
  PathfindingObstacle* obstacle = Obstacle("Cart", {2, 0, 2}, {1, 1, 1}, true);
  Step();
  engine::DestroyImmediate(obstacle->coll.Get());
  Step();
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find("'Cart' was removed"), std::string::npos) << log_.Errors()[0];
  EXPECT_FALSE(obstacle->IsEnabled());
}

// Obstacle records: the three refusals with their texts; a good record takes the object's
// obstacle (adding one) and its collider, and writing `obj` binds them again.
TEST_F(PathfindingObstacleTest, ObstacleRecordsRefuseBadIdsAndObjectsAndBindTheirComponents) {
  manager_->NewPathByTroops(7, {{0, 0, 0}, {1, 0, 1}}, orvessa::UnitType::Troop);
  Obstacle("Rock", {2, 0, 2}, {1, 1, 1}, false);
  Make("Plain")->AddComponent<engine::MeshCollider>();
  log_.Clear();
  struct Case {
    const char* call;
    std::string error;
  };
  const Case cases[] = {
      {"PathObstacleItem.New(0, Rock)", "~Error: path id illegal! id = 0"},
      {"PathObstacleItem.New(7, Rock)",
       "~Error: exist same PathItem, but you want create a new one! PathItem id = 7"},
      {"PathObstacleItem.New(8, nil)",
       "Error: path obj == null, but you want create it! PathItem id = 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    log_.Clear();
    Run(std::string("item = ") + c.call);
    EXPECT_EQ(log_.Errors(), std::vector<std::string>{c.error});
    EXPECT_EQ(Number("item.id"), 0);
    EXPECT_TRUE(IsNil("item.obj"));
    EXPECT_TRUE(IsNil("item.pathfindingObstacleCom"));
  }

  Run("item = PathObstacleItem.New(8, Rock)");
  EXPECT_EQ(Number("item.id"), 8);
  EXPECT_TRUE(Run("return item.pathfindingObstacleCom == Rock:GetComponent('PathfindingObstacle')")
                  .at(0)
                  .AsBool());
  EXPECT_FALSE(IsNil("item.colliderCom"));

  Run("item.obj = Plain");
  EXPECT_FALSE(IsNil("item.pathfindingObstacleCom")) << "an obstacle was added to Plain";
  EXPECT_TRUE(Run("return item.colliderCom == Plain:GetComponent('MeshCollider')").at(0).AsBool());
}

}  // namespace
