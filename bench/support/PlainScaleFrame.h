#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "world/World.h"

namespace bench_support {

// The plain data-oriented reference of the world scale bench: the mover and visibility
// arithmetic of a world frame over arrays of floats, with no objects, components, routines or
// registries. A frame walks every walker along its path (arrival test, walker step in map
// coordinates, world point, chase), turns its units at each path point and steps the moving
// ones toward their places, tests every member and every walker against the camera rectangle,
// does the view's key arithmetic and runs a pass of 30 objects of 3 steps over counters. The
// walk is the per-frame mover's own, so after the same frames a walker stands where the real
// march stands (its test checks that).
class PlainScaleFrame {
 public:
  static constexpr int kObjectsPerPass = 30;
  static constexpr int kStepsPerObject = 3;

  // A walker at `position` on its path of world points, walking toward `points[index]`, with
  // `units` units whose formation places are `homes` (local, before any turn).
  void AddWalker(const engine::Vector3& position, const std::vector<engine::Vector3>& points,
                 int32_t index, float direction, const std::vector<engine::Vector3>& homes,
                 const std::vector<engine::Vector3>& places) {
    const engine::Vector2 coord = CoordOf(position);
    const engine::Vector2 goal = CoordOf(points[static_cast<size_t>(index)]);
    wx_.push_back(position.x);
    wy_.push_back(position.y);
    wz_.push_back(position.z);
    cx_.push_back(coord.x);
    cy_.push_back(coord.y);
    gx_.push_back(goal.x);
    gy_.push_back(goal.y);
    index_.push_back(index);
    direction_.push_back(direction);
    firstPoint_.push_back(static_cast<int32_t>(px_.size()));
    pointCount_.push_back(static_cast<int32_t>(points.size()));
    for (const engine::Vector3& p : points) {
      px_.push_back(p.x);
      py_.push_back(p.y);
      pz_.push_back(p.z);
    }
    speed_.push_back(100.0f);
    unitSpeed_.push_back(1.0f);
    firstUnit_.push_back(static_cast<int32_t>(hx_.size()));
    unitCount_.push_back(static_cast<int32_t>(homes.size()));
    for (size_t u = 0; u < homes.size(); ++u) {
      owner_.push_back(static_cast<int32_t>(wx_.size() - 1));
      hx_.push_back(homes[u].x);
      hz_.push_back(homes[u].z);
      ux_.push_back(places[u].x);
      uz_.push_back(places[u].z);
      tx_.push_back(places[u].x);
      tz_.push_back(places[u].z);
      moving_.push_back(0);
    }
  }
  // A member of a visible group at world (x, z) with its sight border.
  void AddMember(float x, float z, float border) {
    mx_.push_back(x);
    mz_.push_back(z);
    mb_.push_back(border);
    inSight_.push_back(0);
  }
  void ClearMembers() {
    mx_.clear();
    mz_.clear();
    mb_.clear();
    inSight_.clear();
  }

  // One frame: `dt` seconds at `speed` map units per second for the walkers, `unitSpeed` for
  // the units; the rectangle tests against `view` (x, z, width, depth) when `viewChanged`.
  void Frame(float dt, float speed, float unitSpeed, const engine::Vector2& centre, int32_t lod,
             float distance, const engine::Rect& view, bool viewChanged) {
    for (size_t i = 0; i < wx_.size(); ++i) Walk(i, dt, speed);
    const float step = unitSpeed * dt;
    for (size_t u = 0; u < ux_.size(); ++u) {
      if (!moving_[u]) continue;
      StepTowards(ux_[u], uz_[u], tx_[u], tz_[u], step);
      if (ux_[u] == tx_[u] && uz_[u] == tz_[u]) moving_[u] = 0;
    }
    Keys(centre, lod, distance);
    if (viewChanged) {
      const float x1 = view.x + view.width;
      const float z1 = view.y + view.height;
      for (size_t m = 0; m < mx_.size(); ++m) {
        const float b = mb_[m];
        inSight_[m] = static_cast<uint8_t>(
            static_cast<int>(view.x - b <= mx_[m]) & static_cast<int>(mx_[m] < x1 + b) &
            static_cast<int>(view.y - b <= mz_[m]) & static_cast<int>(mz_[m] < z1 + b));
      }
      for (size_t i = 0; i < wx_.size(); ++i) {
        walkerInSight_ +=
            static_cast<int>(view.x - 6.0f <= wx_[i]) & static_cast<int>(wx_[i] < x1 + 6.0f) &
            static_cast<int>(view.y - 6.0f <= wz_[i]) & static_cast<int>(wz_[i] < z1 + 6.0f);
      }
    }
    for (int o = 0; o < kObjectsPerPass; ++o) {
      for (int s = 0; s < kStepsPerObject; ++s) ++steps_[static_cast<size_t>(o)];
    }
  }

  // One walker's or one unit's share of a frame, for plain components that each step their
  // own: the walker's step at its own speed (its new place), and a moving unit's step toward
  // its place (its new local place).
  void SetWalkerSpeed(size_t i, float speed, float unitSpeed) {
    speed_[i] = speed;
    unitSpeed_[i] = unitSpeed;
  }
  engine::Vector3 StepWalker(size_t i, float dt) {
    Walk(i, dt, speed_[i]);
    return WalkerPosition(i);
  }
  bool UnitMoving(size_t u) const { return moving_[u] != 0; }
  engine::Vector3 StepUnit(size_t u, float dt) {
    StepTowards(ux_[u], uz_[u], tx_[u], tz_[u], unitSpeed_[static_cast<size_t>(owner_[u])] * dt);
    if (ux_[u] == tx_[u] && uz_[u] == tz_[u]) moving_[u] = 0;
    return UnitPlace(u);
  }
  engine::Vector3 UnitPlace(size_t u) const { return {ux_[u], 0.0f, uz_[u]}; }
  size_t FirstUnit(size_t i) const { return static_cast<size_t>(firstUnit_[i]); }
  size_t UnitCount(size_t i) const { return static_cast<size_t>(unitCount_[i]); }
  // The length of walker i's path up to the point it walks to, from its first point.
  float WalkedLength(size_t i) const {
    const size_t first = static_cast<size_t>(firstPoint_[i]);
    float length = 0.0f;
    for (int32_t k = 1; k <= index_[i] && k < pointCount_[i]; ++k) {
      const size_t p = first + static_cast<size_t>(k);
      const float dx = px_[p] - px_[p - 1];
      const float dz = pz_[p] - pz_[p - 1];
      length += std::sqrt(dx * dx + dz * dz);
    }
    return length;
  }

  engine::Vector3 WalkerPosition(size_t i) const { return {wx_[i], wy_[i], wz_[i]}; }
  size_t Walkers() const { return wx_.size(); }
  int64_t Work() const { return walkerInSight_ + keySum_ + steps_[0]; }

 private:
  static engine::Vector2 CoordOf(const engine::Vector3& point) {
    const orvessa::MapCoord coord = orvessa::World::Pos2Coord(point);
    return {static_cast<float>(coord.x), static_cast<float>(coord.y)};
  }

  // The engine's MoveTowards over two floats in the ground plane.
  static void StepTowards(float& x, float& z, float toX, float toZ, float step) {
    const float dx = toX - x;
    const float dz = toZ - z;
    const float sqr = dx * dx + dz * dz;
    if (sqr == 0.0f || (step >= 0.0f && sqr <= step * step)) {
      x = toX;
      z = toZ;
      return;
    }
    const float length = std::sqrt(sqr);
    x += dx / length * step;
    z += dz / length * step;
  }

  // The per-frame mover's walk of walker i.
  void Walk(size_t i, float dt, float speed) {
    const size_t first = static_cast<size_t>(firstPoint_[i]);
    const auto point = [&](int32_t k) {
      const size_t p = first + static_cast<size_t>(k);
      return engine::Vector3(px_[p], py_[p], pz_[p]);
    };
    const engine::Vector3 position(wx_[i], wy_[i], wz_[i]);
    const engine::Vector3 next = point(index_[i]);
    const engine::Vector3 before = point(index_[i] - 1);
    if ((position - next).SqrMagnitude() <= 0.01f ||
        (position - before).SqrMagnitude() >= (next - before).SqrMagnitude()) {
      if (index_[i] + 1 < pointCount_[i]) {
        ++index_[i];
        const engine::Vector2 coord = CoordOf(position);
        const engine::Vector2 goal = CoordOf(point(index_[i]));
        cx_[i] = coord.x;
        cy_[i] = coord.y;
        gx_[i] = goal.x;
        gy_[i] = goal.y;
        Turn(i, position, point(index_[i]));
      }
    }
    const engine::Vector2 advanced =
        engine::Vector2(cx_[i], cy_[i]) +
        (engine::Vector2(gx_[i], gy_[i]) - engine::Vector2(cx_[i], cy_[i])).Normalized() *
            (dt * speed);
    cx_[i] = advanced.x;
    cy_[i] = advanced.y;
    const engine::Vector3 target = orvessa::World::Coord2Pos(static_cast<int32_t>(advanced.x),
                                                             static_cast<int32_t>(advanced.y), 0);
    const float gap = engine::Vector3::Distance(position, target);
    float chase = gap > 0.1f ? 3.0f * gap : speed;
    if (chase <= 1.5f) chase = speed;
    const engine::Vector3 moved = engine::Vector3::MoveTowards(position, target, dt * chase);
    wx_[i] = moved.x;
    wy_[i] = moved.y;
    wz_[i] = moved.z;
  }

  // A march's turn toward the point it starts to walk to: its heading and each unit's turned
  // place, which the unit then walks to.
  void Turn(size_t i, const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 d = to - from;
    const float angle = engine::Vector3::Angle(engine::Vector3::Forward(), d);
    float heading = d.x >= 0.0f ? angle : -angle;
    if (heading < 0.0f) heading += 360.0f;
    if (heading >= 360.0f) heading = std::fmod(heading, 360.0f);
    if (std::fabs(heading - direction_[i]) < 1.0f) return;
    direction_[i] = heading;
    const float radians = heading * 3.1415927f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(-radians);
    const size_t first = static_cast<size_t>(firstUnit_[i]);
    for (size_t u = first; u < first + static_cast<size_t>(unitCount_[i]); ++u) {
      tx_[u] = c * hx_[u] - s * hz_[u];
      tz_[u] = s * hx_[u] + c * hz_[u];
      moving_[u] = 1;
    }
  }

  // The view key and the keys of the three tile levels, and the level-A square's bounds tests.
  void Keys(const engine::Vector2& centre, int32_t lod, float distance) {
    const int32_t levels = lod + 1 > 1 ? lod + 1 : 1;
    keySum_ += static_cast<int32_t>(centre.x / 3.0f) + static_cast<int32_t>(centre.y / 3.0f) +
               (levels * 10000 + static_cast<int32_t>(distance)) / (3 * levels);
    const auto nearest = [](float v) { return static_cast<int32_t>(std::nearbyint(v)); };
    const int32_t ax = nearest((centre.x - 90.0f) / 180.0f);
    const int32_t ay = nearest((centre.y - 90.0f) / 180.0f);
    for (int32_t x = ax - 1; x <= ax + 1; ++x) {
      for (int32_t y = ay - 1; y <= ay + 1; ++y) keySum_ += (-1 < x && x < 40 && -1 < y && y < 40);
    }
    keySum_ += nearest((centre.x - 30.0f) / 60.0f) + nearest((centre.y - 30.0f) / 60.0f) +
               static_cast<int32_t>(centre.x / 45.0f) + static_cast<int32_t>(centre.y / 45.0f);
  }

  // Walkers.
  std::vector<float> wx_, wy_, wz_, cx_, cy_, gx_, gy_, direction_;
  std::vector<float> speed_, unitSpeed_;
  std::vector<int32_t> index_, firstPoint_, pointCount_, firstUnit_, unitCount_;
  std::vector<float> px_, py_, pz_;
  // Units: formation place, current local place, target.
  std::vector<float> hx_, hz_, ux_, uz_, tx_, tz_;
  std::vector<uint8_t> moving_;
  std::vector<int32_t> owner_;
  // Members of the visible groups.
  std::vector<float> mx_, mz_, mb_;
  std::vector<uint8_t> inSight_;
  int64_t walkerInSight_ = 0;
  int64_t keySum_ = 0;
  int64_t steps_[kObjectsPerPass] = {};
};

}  // namespace bench_support
