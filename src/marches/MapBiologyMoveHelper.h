#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "marches/MapBiologyData.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The alternative mover of a creature's root object: two walkers on one server path, a real
// one that follows where the server says the creature is, and a drawn one that the player sees
// and that moves the object. When the server position jumps (a new path, a correction, a stop)
// the real walker jumps with it while the drawn one pursues it along the path at ten times the
// speed until it has caught up, instead of teleporting. Main thread only.
class MapBiologyMoveHelper : public engine::Behaviour {
  ENGINE_COMPONENT(MapBiologyMoveHelper)

 public:
  // One point of a walker's path: its map coordinates, its world position and whether the
  // walker has started toward it or passed it.
  class MovePoint {
   public:
    MovePoint() = default;
    MovePoint(const engine::Vector2& lpos, const engine::Vector3& pos, bool moveState);
    MovePoint(const MovePoint& other) = default;
    MovePoint& operator=(const MovePoint& other) = default;

    void SetLuaPos(const engine::Vector2& value) { lpos = value; }
    void SetWorldPos(const engine::Vector3& value) { pos = value; }
    void SetMoveState(bool value) { moveState = value; }
    // "lp:{0}, wp:{1}, state:{2}".
    std::string ToString() const;

    engine::Vector2 lpos;
    engine::Vector3 pos;
    bool moveState = false;
  };

  using NextCallback = std::function<void(const engine::Vector3& point)>;
  using OverCallback = std::function<void()>;
  using MoveCallback =
      std::function<void(const engine::Vector3& realPos, const engine::Vector3& clientPos)>;

  // Starts a walk, or replaces the path of a running one; an equal path only takes the id.
  void InitPath(int64_t id, const engine::Vector3& currRealPos, const MapBiologyData::Path& luaPath,
                float speed, NextCallback nextCallback, OverCallback overCallback,
                MoveCallback moveCallback);
  // Re-anchors the real walker at a corrected position on the current path (range 10) and
  // starts a pursuit when the drawn walker is off; a position on the last point ends the walk
  // (OverMove). A position no segment holds is logged and leaves every point passed. `luaPath`
  // is not used.
  void DoSamePathUpdate(const engine::Vector3& currRealPos, const MapBiologyData::Path* luaPath);
  // A running walk gets a new path: the real walker jumps to `currRealPos`, the drawn one
  // pursues it. An empty path is refused with a log line.
  void DoNewPathUpdate(const engine::Vector3& currRealPos, const MapBiologyData::Path& luaPath);
  // DoSamePathUpdate while walking.
  void UpdataPos(const engine::Vector3& newPos, const MapBiologyData::Path* luaPath);
  // Ends the walk, walking on to the final position first when the object is far from it.
  void OutOverMove();
  // Ends the walk at once; the over callback runs.
  void OverMove(const engine::Vector3& endPosition);
  void StartPursuit(int32_t iPursuitType);
  void OverPursuit();
  engine::Vector3 GetNextRealPosition();
  engine::Vector3 GetNextClientPosition();

  bool GetMoveState() const { return moveFlag; }
  ORVESSA_PROPERTY engine::Vector3 RealPos() const { return realPos; }
  ORVESSA_PROPERTY engine::Vector3 ClinetPos() const { return clinetPos; }

  // The point-on-segment tests of the server-time walker.
  bool JudgePointOnLineSegment(const engine::Vector3& p1, const engine::Vector3& p2,
                               const engine::Vector3& pf, float range) const;
  bool JudgePointOnLineSegment(const engine::Vector2& p1, const engine::Vector2& p2,
                               const engine::Vector2& pf, float range) const;

  // Developer aid: restarts the running walk from a random point of its path (on a segment
  // before the last one).
  void test();

 protected:
  void OnTick() override;

 private:
  friend struct MapBiologyMoveHelperAccess;

  // A leg takes its map length over the walker's path speed; one of no time (or an unusable
  // speed) has WP speed 0, else its world length over that time.
  static float LegDuration(float mapLength, float pathSpeed);
  static float WPSpeedOf(float worldLength, float duration);
  // Whether a walker at `position` heading along `heading` has reached `target`: within a unit
  // of it, or gone past it within one tick's step (a fast walker may step over the unit around
  // it and would otherwise walk on for ever). The (0, 0, 0) of a used-up path is never passed.
  static bool Reached(const engine::Vector3& target, const engine::Vector3& position,
                      const engine::Vector3& heading);
  // The world position of map coordinates truncated to whole numbers (block 0), and the map
  // coordinates of a world position.
  static engine::Vector3 WorldPositionOf(const engine::Vector2& coord);
  static engine::Vector2 CoordOf(const engine::Vector3& position);
  // The index of the first segment of `points` (from each point to the next, the last point to
  // itself) holding `position` within `range`; -1 for none. With `markMisses` every segment
  // start before it (all of them when none holds it) is marked as passed.
  int FindHoldingSegment(std::vector<MovePoint>& points, const engine::Vector3& position,
                         float range, bool markMisses) const;
  // The real walker re-anchored at `from` (whose map coordinates `fromCoord` time the leg),
  // heading for `target`.
  void HeadRealFrom(const engine::Vector2& fromCoord, const engine::Vector3& from,
                    const MovePoint& target);
  // The drawn walker heading from where it stands for `target` (at map coordinates
  // `targetCoord`) at its path speed.
  void HeadClientTo(const engine::Vector2& targetCoord, const engine::Vector3& target);
  // The drawn walker behind the corrected real one (or off the path): it walks the real
  // points on from the segment that holds it, or straight to the real walker.
  void PursueFromBehind();
  // The drawn walker ahead of the corrected real one on real segment `k` (it stands on `c`):
  // it walks back over the real points to the real walker's position, then on.
  void PursueFromAhead(int k, int c);
  // The warning for a corrected position that no segment holds ("1" for a creature without an
  // id, "2" after the stored position failed too) with the real points' dump.
  std::string FarFromPathText(int which, const engine::Vector3& position) const;

  int64_t id = 0;
  bool moveFlag = false;
  float speed = 0.0f;
  std::vector<MovePoint> realMovePoints;
  engine::Vector3 realPos;
  float realSpeed = 0.0f;
  engine::Vector3 realNor;
  float realWPSpeed = 0.0f;
  std::vector<MovePoint> clinetMovePoints;
  engine::Vector3 clinetPos;
  engine::Vector3 clinetNor;
  float clinetSpeed = 0.0f;
  float clinetWPSpeed = 0.0f;
  engine::Vector3 realTransPos;
  engine::Vector3 clientTransPos;
  engine::Vector3 tempPoint;
  engine::Vector3 nextPos;
  engine::Vector3 tempPoint_c;
  engine::Vector3 nextPos_c;
  bool bPursuit = false;
  int32_t iPursuitType = 0;
  MapBiologyData::Path luaPath;
  NextCallback nextCallback;
  MoveCallback moveCallback;
  OverCallback overCallback;
};

}  // namespace orvessa
