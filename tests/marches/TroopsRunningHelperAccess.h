/*
 * Plain static forwarders that keep no state: arguments and results pass through unchanged, so a
 * test that calls one exercises the walker's own code. The ready flag and the id come in as plain
 * values, letting a test run a creature's path without building the creature.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "marches/MapBiologyData.h"
#include "marches/TroopsRunningHelper.h"

namespace orvessa {

// The tests' way to the walker's private cores, which the creature overloads call once the
// creature base exists.
struct TroopsRunningHelperAccess {
  static std::vector<engine::Vector3> CorrectionPoints(const MapBiologyData* data, bool ready,
                                                       int64_t id) {
    return TroopsRunningHelper::CorrectionPointsForData(data, ready, id);
  }
  static std::vector<engine::Vector3> CorrectionPointsOld(const MapBiologyData* data, bool ready,
                                                          int64_t id) {
    return TroopsRunningHelper::CorrectionPointsOldForData(data, ready, id);
  }
  // passTime stays a reference so the caller sees what is left of it: 6.5 s on a segment lasting 4
  // s returns no points and leaves 2.5.
  static std::optional<std::array<engine::Vector2, 2>> GetOnePathTimeCommon(
      const engine::Vector2& cs, const engine::Vector2& ce, int32_t speed, float& passTime) {
    return TroopsRunningHelper::GetOnePathTimeCommon(cs, ce, speed, passTime);
  }
  static bool PointInSegment(const engine::Vector3& pf, const engine::Vector3& p1,
                             const engine::Vector3& p2) {
    return TroopsRunningHelper::PointInSegment(pf, p1, p2);
  }
  static engine::Vector3 GetVerticalDir(const engine::Vector3& dir) {
    return TroopsRunningHelper::GetVerticalDir(dir);
  }
};

}  // namespace orvessa
