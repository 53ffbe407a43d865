#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/time/Time.h"
#include "world/World.h"

namespace bench_support {

// The world point of map coordinates, as the creatures' paths hold them.
inline engine::Vector3 PointAt(int32_t x, int32_t y) {
  return orvessa::World::Coord2Pos(x, y, 0);
}

// The map coordinates of a world point.
inline engine::Vector2 CoordOf(const engine::Vector3& point) {
  const orvessa::MapCoord coord = orvessa::World::Pos2Coord(point);
  return {static_cast<float>(coord.x), static_cast<float>(coord.y)};
}

// The frame's scaled time, or the real time since `lastRealtime` while the game is paused, as
// the creatures' movers take it; `lastRealtime` moves on to now.
inline float MoverFrameDelta(float& lastRealtime) {
  const float now = engine::Time::RealtimeSinceStartup();
  const float realDelta = now - lastRealtime;
  lastRealtime = now;
  const float dt = engine::Time::DeltaTime();
  return dt > 0.0f ? dt : realDelta;
}

// The plain reference of a creature mover's walk, kept in an array beside the others: the
// arrival test at the next point (near it, or past it), the walker's step in map coordinates,
// its world point and the transform's chase of it, by hand. Step gives the point the transform
// moved to, as the mover hands it to its moving report.
template <size_t Points>
struct PlainMapWalker {
  engine::Transform* transform = nullptr;
  std::array<engine::Vector3, Points> points{};
  int32_t index = 1;
  engine::Vector2 coord;
  engine::Vector2 goal;

  engine::Vector3 Step(float dt, float speed) {
    const engine::Vector3 position = transform->Position();
    const engine::Vector3& next = points[static_cast<size_t>(index)];
    const engine::Vector3& before = points[static_cast<size_t>(index - 1)];
    if ((position - next).SqrMagnitude() <= 0.01f ||
        (position - before).SqrMagnitude() >= (next - before).SqrMagnitude()) {
      if (static_cast<size_t>(index) + 1 < Points) {
        ++index;
        coord = CoordOf(position);
        goal = CoordOf(points[static_cast<size_t>(index)]);
      }
    }
    coord += (goal - coord).Normalized() * (dt * speed);
    const engine::Vector3 target =
        orvessa::World::Coord2Pos(static_cast<int32_t>(coord.x), static_cast<int32_t>(coord.y), 0);
    const float gap = engine::Vector3::Distance(position, target);
    float chase = gap > 0.1f ? 3.0f * gap : speed;
    if (chase <= 1.5f) chase = speed;
    const engine::Vector3 moved = engine::Vector3::MoveTowards(position, target, dt * chase);
    transform->SetPosition(moved);
    return moved;
  }
};

}  // namespace bench_support
