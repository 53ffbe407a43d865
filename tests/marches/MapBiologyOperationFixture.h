#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "world/World.h"

namespace orvessa {

// The tests' view of the mover's walk state.
struct MapBiologyOperationAccess {
  static int32_t CurrIndex(const MapBiologyOperation& op) { return op.currIndex; }
  static float UpdateMoveSpeed(const MapBiologyOperation& op) { return op.updateMoveSpeed; }
  static int32_t PathTotal(const MapBiologyOperation& op) { return op.allDistanceLuaPath; }
  static engine::Vector3 WalkerPoint(const MapBiologyOperation& op) { return op.tempPoint; }
  static bool Frozen(const MapBiologyOperation& op) { return op.isFreeze; }
  static bool Rotating(const MapBiologyOperation& op) { return op.bRotation; }
  static engine::Vector3 BattleTargetPosition(const MapBiologyOperation& op) {
    return op.BattleTargetPosition;
  }
  static bool HasBehaviors(const MapBiologyOperation& op) { return op.m_isBehavior; }
};

}  // namespace orvessa

namespace mover_test {

using orvessa::MapBiologyOperation;
using orvessa::MapBiologyOperationAccess;

// The world point of map coordinates, as the mover's paths hold them.
inline engine::Vector3 At(int32_t coordX, int32_t coordY) {
  return orvessa::World::Coord2Pos(coordX, coordY, 0);
}

// The map-coordinate distance between two world points.
inline float CoordDistance(const engine::Vector3& a, const engine::Vector3& b) {
  const orvessa::MapCoord ca = orvessa::World::Pos2Coord(a);
  const orvessa::MapCoord cb = orvessa::World::Pos2Coord(b);
  return engine::Vector2::Distance(
      engine::Vector2(static_cast<float>(ca.x), static_cast<float>(ca.y)),
      engine::Vector2(static_cast<float>(cb.x), static_cast<float>(cb.y)));
}

// What the three path handlers heard, in order.
struct HandlerLog {
  struct Call {
    char kind;  // 's' segment start, 'e' end on point, 'm' moving
    engine::Vector3 point;
    bool flag = false;
  };
  std::vector<Call> calls;

  MapBiologyOperation::PointHandler Starts() {
    return [this](const engine::Vector3& p) { calls.push_back({'s', p, false}); };
  }
  MapBiologyOperation::PointHandler Moves() {
    return [this](const engine::Vector3& p) { calls.push_back({'m', p, false}); };
  }
  MapBiologyOperation::FlagHandler Ends() {
    return [this](bool flag) { calls.push_back({'e', engine::Vector3(), flag}); };
  }
  // The segment starts and ends only, as "s" / "e1" / "e0" words.
  std::vector<std::string> Story() const {
    std::vector<std::string> story;
    for (const Call& call : calls) {
      if (call.kind == 's') story.emplace_back("s");
      if (call.kind == 'e') story.emplace_back(call.flag ? "e1" : "e0");
    }
    return story;
  }
  std::vector<engine::Vector3> StartPoints() const {
    std::vector<engine::Vector3> points;
    for (const Call& call : calls) {
      if (call.kind == 's') points.push_back(call.point);
    }
    return points;
  }
  int EndsWith(bool flag) const {
    int count = 0;
    for (const Call& call : calls) count += call.kind == 'e' && call.flag == flag;
    return count;
  }
  void Clear() { calls.clear(); }
};

// A fresh player and script state with a mover on an object "Walker" at map coordinates
// (100000, 100000). Frames are stepped with the scaled and real frame times the test names.
class MoverFixture : public orvessa_testing::ScriptFixture {
 protected:
  static constexpr int32_t kOriginX = 100000;
  static constexpr int32_t kOriginY = 100000;

  MoverFixture() {
    orvessa::TroopsMgr::ResetStatics();
    walker_ = Make("Walker");
    walker_->GetTransform()->SetPosition(At(kOriginX, kOriginY));
    mover_ = walker_->AddComponent<MapBiologyOperation>();
    state_.SetGlobal("mover", lua::Value(mover_));
    Frame();  // its start step: the real-time delta counts from here
  }
  ~MoverFixture() override {
    orvessa::TroopsMgr::ResetStatics();
    engine::Time::SetTimeScale(1.0f);
  }
  // Objects holding script handlers go before the reference check.
  void TearDown() override {
    for (engine::SceneObject* object : engine::SceneManager::GetActiveScene().GetRootObjects()) {
      engine::DestroyImmediate(object);
    }
    state_.SetGlobal("mover", lua::Value());
    ScriptFixture::TearDown();
  }

  // Replaces the mover by a new one, started.
  void FreshMover() {
    engine::DestroyImmediate(mover_);
    mover_ = walker_->AddComponent<MapBiologyOperation>();
    state_.SetGlobal("mover", lua::Value(mover_));
    Frame();
  }

  // One frame whose scaled delta is `scaled` (0: a paused game) and whose real time moves by
  // `real`.
  void Frame(double scaled = kFrameDelta, double real = kFrameDelta) {
    engine::Time::SetTimeScale(scaled > 0.0 ? 1.0f : 0.0f);
    engine::Time::SetFixedFrameDelta(static_cast<float>(scaled > 0.0 ? scaled : kFrameDelta));
    Clock().AdvanceMonotonic(real);
    Player().Step();
  }
  void Frames(int count, double scaled = kFrameDelta, double real = kFrameDelta) {
    for (int i = 0; i < count; ++i) Frame(scaled, real);
  }

  // A classic walk along `points` at `speed`, with a server path, reporting to `heard_`.
  bool Walk(const std::vector<engine::Vector3>& points, float speed, int32_t utype = 1,
            bool withStarts = true) {
    const orvessa::MapBiologyData::Path serverPath = ServerPath(points);
    return mover_->StartPath(Position(), &serverPath, speed, utype,
                             withStarts ? heard_.Starts() : nullptr, heard_.Moves(), heard_.Ends(),
                             false, &points, points.empty() ? engine::Vector3() : points.front());
  }
  static orvessa::MapBiologyData::Path ServerPath(const std::vector<engine::Vector3>& points) {
    orvessa::MapBiologyData::Path path;
    for (const engine::Vector3& point : points) {
      const orvessa::MapCoord coord = orvessa::World::Pos2Coord(point);
      path.emplace_back(static_cast<float>(coord.x), static_cast<float>(coord.y));
    }
    return path;
  }

  engine::Vector3 Position() const { return walker_->GetTransform()->Position(); }

  engine::SceneObject* walker_ = nullptr;
  MapBiologyOperation* mover_ = nullptr;
  HandlerLog heard_;
};

}  // namespace mover_test
