#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "marches/MapBiologyData.h"
#include "marches/MapBiologyMoveHelper.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

// The tests' view of the walkers' state that the scripts do not see: which pursuit runs, at
// what speed, and where the real walker stands.
struct MapBiologyMoveHelperAccess {
  static int64_t Id(const MapBiologyMoveHelper& h) { return h.id; }
  static bool Pursuing(const MapBiologyMoveHelper& h) { return h.bPursuit; }
  static int32_t PursuitType(const MapBiologyMoveHelper& h) { return h.iPursuitType; }
  static float ClinetSpeed(const MapBiologyMoveHelper& h) { return h.clinetSpeed; }
  static engine::Vector3 RealTransPos(const MapBiologyMoveHelper& h) { return h.realTransPos; }
  static const std::vector<MapBiologyMoveHelper::MovePoint>& RealPoints(
      const MapBiologyMoveHelper& h) {
    return h.realMovePoints;
  }
};

}  // namespace orvessa

namespace move_helper_test {

using engine::Vector2;
using engine::Vector3;
using orvessa::MapBiologyMoveHelper;
using orvessa::MapBiologyMoveHelperAccess;
using Path = orvessa::MapBiologyData::Path;

// Map coordinates are thousandths of a 6-unit grid: 1000 map units make 6 world units, so a
// path speed of 5000 map units per second walks 30 world units per second, 0.6 per 50th of a
// second (the fixture's frame at time scale 1). The paths keep clear of the origin, which the
// walkers read as "no point".
inline constexpr float kSpeed = 5000.0f;
inline constexpr float kStepAtSpeed = 0.6f;

// The world position of map coordinates.
inline Vector3 World(float x, float y) {
  return {x * 0.006f, 0.0f, y * 0.006f};
}

// Along +x: (60, 0, 60) to (360, 0, 60).
inline Path StraightPath() {
  return {{10000, 10000}, {60000, 10000}};
}
// The same, then along +z to (360, 0, 360).
inline Path CornerPath() {
  return {{10000, 10000}, {60000, 10000}, {60000, 60000}};
}

// A fresh player and script state; `Walker` makes an object carrying the mover, whose handlers
// the test observes.
class MoveHelperFixture : public orvessa_testing::ScriptFixture {
 protected:
  struct Walker {
    engine::SceneObject* object = nullptr;
    MapBiologyMoveHelper* helper = nullptr;
    std::vector<Vector3> nextPoints;
    int overs = 0;
    int moves = 0;

    Vector3 Position() const { return object->GetTransform()->Position(); }
    // A walk from where the object stands along `path`, the real walker at `currRealPos`.
    void Start(int64_t id, const Vector3& currRealPos, const Path& path, float speed = kSpeed) {
      helper->InitPath(
          id, currRealPos, path, speed, [this](const Vector3& p) { nextPoints.push_back(p); },
          [this] { ++overs; }, [this](const Vector3&, const Vector3&) { ++moves; });
    }
  };

  ~MoveHelperFixture() override { engine::Time::SetTimeScale(1.0f); }

  // An object at `position` with the mover on it.
  Walker& MakeWalker(const Vector3& position, const std::string& name = "Walker") {
    auto* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    walkers_.push_back(std::make_unique<Walker>());
    Walker& walker = *walkers_.back();
    walker.object = object;
    walker.helper = object->AddComponent<MapBiologyMoveHelper>();
    return walker;
  }

  // Steps single frames until `done` holds, at most `limit` frames; the frames it took.
  template <class Done>
  int StepFramesUntil(int limit, Done done) {
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (done()) return frame;
    }
    return limit + 1;
  }

 private:
  std::vector<std::unique_ptr<Walker>> walkers_;
};

// Vectors equal within `tolerance` per axis.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance,
                       const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace move_helper_test
