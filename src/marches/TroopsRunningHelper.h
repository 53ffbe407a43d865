#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "marches/MapBiologyData.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

class TroopsData;
class TroopsUnit;

class MapBiology;

// The moving creatures' toolbox: where a creature stands on its server path at the present
// server time, and the geometry the movers share (headings, facing vectors, point-on-segment
// tests). A server path is a list of map coordinates holding whole numbers; a creature's
// position follows from the server clock alone, truncated to whole numbers at three places (a
// segment's duration, the velocity, the position), so every client computes the same point.
// Static only; main thread only.
class TroopsRunningHelper {
 public:
  TroopsRunningHelper() = delete;

  using PositionCallback = std::function<void(const engine::Vector3& position)>;
  using PathCallback = std::function<void(const engine::Vector3& position,
                                          const std::vector<engine::Vector3>& path)>;

  // Scratch results of the formation and facing operations, (0, 0, 0) at start: the last
  // attack-step offset, the last facing vector, the last battle offset. Overwritten by every
  // call that uses them; they carry nothing from one call to the next.
  static inline engine::Vector3 attackOneVec3;
  static inline engine::Vector3 tempFNormVector3;
  static inline engine::Vector3 tempBattlePositionOffest;

  // The creature's current position against server time followed by the rest
  // of its path, as world positions; empty when it cannot or need not move (not ready, no
  // data, not in a move status, no timed path, arrived).
  static std::vector<engine::Vector3> CorrectionPoints(const MapBiology* mapBiology);
  // The same answer by the older distance-budget rule.
  static std::vector<engine::Vector3> CorrectionPointsOld(const MapBiology* mapBiology);

  // A world path re-anchored at `currPosition`. None or fewer than 2 points: an empty list. With
  // more than 2 points: `currPosition` followed by the points after the first segment that holds
  // it (PointInSegment), or by the whole path when none does. With exactly 2: when the segment
  // holds `currPosition` at least 1 unit from its start, the start of `_pathPoints` itself
  // becomes `currPosition`; when it does not hold it, `callbakCurrPosition` (when given) is
  // called with the start; the result is a copy of the two points. The two flags do nothing.
  static std::vector<engine::Vector3> CorrectionPoints(std::vector<engine::Vector3>* _pathPoints,
                                                       const engine::Vector3& currPosition,
                                                       const PositionCallback& callbakCurrPosition,
                                                       bool isExecuteMove, bool isDebug);

  // Calls `action` (when given) with the world position of the map coordinates (`paramX`,
  // `paramZ`), each replaced by `_x` / `_z` when it is -1, and the path that remains from there:
  // the position followed by the points after the first segment of `serverPoints` that holds it
  // (with 3 or more points; none holding it leaves an empty path), or after point 0 (fewer
  // points). A missing path counts as empty.
  static void CalculateCurrPosition(const std::vector<engine::Vector3>* serverPoints,
                                    const PathCallback& action, int32_t paramX, int32_t paramZ,
                                    int32_t _x, int32_t _z);

  // Whether `pf` lies on the segment from `p1` to `p2` in the ground plane (x, z): within `range`
  // of its line, inside both end angles, and nearer to `p1` than `p2` is. Equal ends answer
  // whether `pf` equals them; a coordinate that is not a number makes the answer false.
  static bool JudgePointOnLineSegment(const engine::Vector3& p1, const engine::Vector3& p2,
                                      const engine::Vector3& pf, float range);
  // The same in the plane (x, y).
  static bool JudgePointOnLineSegment(const engine::Vector2& p1, const engine::Vector2& p2,
                                      const engine::Vector2& pf, float range);

  // The heading from `src` to `target` in degrees, 0 along +z, 90 along +x, in [0, 360); 0 for
  // a target on `src` (or one that is not a number away).
  static float GetAngleByVec3(const engine::Vector3& src, const engine::Vector3& target);
  // The unit facing vector (sin, 0, cos) of a heading in degrees; also kept in
  // tempFNormVector3.
  static engine::Vector3 GetFNorm(float angle);

  // The battle place of a drawn unit when its march spreads out for a fight: its formation
  // offset pushed one unit ahead (rows 1 and up) and, in row 1, half a unit outward (right
  // half of the columns) or half a unit per boss inward, turned by `dire`. Zero without unit.
  // Writes tempBattlePositionOffest.
  static engine::Vector3 GetFormationPositionNew(float dire, TroopsUnit* tu, int32_t bossCount,
                                                 int32_t columnNum);
  // GetFormationPositionNew with the march data's direction and boss count; zero without data
  // or unit.
  static engine::Vector3 GetFormationPosition(const TroopsData* td, TroopsUnit* tu,
                                              int32_t columnNum);
  // The unit's attack-step place: its place for `dire` one unit ahead, row-1 sub units also
  // stepping sideways by a distance that depends on the boss count. Zero without unit. Writes
  // attackOneVec3 (and tempFNormVector3 through GetFNorm).
  static engine::Vector3 GetFormationPosition(float dire, TroopsUnit* tu, int32_t bossCount,
                                              int32_t columnNum);

 private:
  friend struct TroopsRunningHelperAccess;

  // The current position against server time of a creature with `data` (its remaining server
  // path as world positions, starting with where it stands), for the creature overloads that
  // come with the creature base. Empty, with a warning, for a creature not ready or without
  // data, or not in a move status; empty without one for no path, no start time, no speed, fewer
  // than 2 points, or a creature that has arrived.
  static std::vector<engine::Vector3> CorrectionPointsForData(const MapBiologyData* data,
                                                              bool ready, int64_t id);
  // The same answer by the older rule: the distance speed × elapsed time walked along the
  // segments' float lengths.
  static std::vector<engine::Vector3> CorrectionPointsOldForData(const MapBiologyData* data,
                                                                 bool ready, int64_t id);
  // The guards both walks share: the creature's path when it may be walked, with the elapsed
  // seconds since its start in `elapsed`; none otherwise (after the warnings).
  static const MapBiologyData::Path* WalkablePath(const MapBiologyData* data, bool ready,
                                                  int64_t id, float& elapsed);

  // One segment of the walk from `cs` to `ce` at `speed` with `passTime` seconds left: none
  // when the segment is used up (`passTime` lowered by its duration), else [current point, ce]
  // with `passTime` unchanged.
  static std::optional<std::array<engine::Vector2, 2>> GetOnePathTimeCommon(
      const engine::Vector2& cs, const engine::Vector2& ce, int32_t speed, float& passTime);

  // Whether the ground-plane foot of `pf` on the segment from `p1` to `p2` lies within 1 unit
  // of it, from `p1` included to `p2` excluded.
  static bool PointInSegment(const engine::Vector3& pf, const engine::Vector3& p1,
                             const engine::Vector3& p2);

  // A unit ground-plane perpendicular of `_dir`; (0, 0, -1) when its z reads 0 to four
  // decimals.
  static engine::Vector3 GetVerticalDir(const engine::Vector3& _dir);

  // The world position of map coordinates, each truncated to a whole number.
  static engine::Vector3 WorldPositionOf(const engine::Vector2& coord);
};

}  // namespace orvessa
