#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/math/Vector3.h"
#include "platform/navigation/PathAgent.h"
#include "platform/navigation/PathResult.h"

namespace navigation {
class PathSeeker;
}

namespace orvessa {

// The agent the path queries search with: it never walks (its own searching and moving stay
// off) and only starts searches through its object's seeker and hands their paths on. Single
// searches (preview, one random path, a tap) and runs of several random paths have receivers of
// their own: a single search never touches a run, and only the latest single search reports.
class PathfindingMove : public navigation::PathAgent {
  ENGINE_COMPONENT(PathfindingMove)

 public:
  using PathCallback = std::function<void(const std::vector<engine::Vector3>&)>;
  using PathsCallback = std::function<void(const std::vector<std::vector<engine::Vector3>>&)>;

  // Not used by the queries.
  engine::Vector3 m_targetPos;
  ORVESSA_PROPERTY int32_t CurrentWaypoint() const { return currentWaypoint_; }
  ORVESSA_PROPERTY float NextWaypointDistance() const { return 3.0f; }
  // The run's limit of search results, and the results it has had so far.
  ORVESSA_PROPERTY int32_t maxCount() const { return maxCount_; }
  ORVESSA_PROPERTY int32_t currCount() const { return currCount_; }
  // The paths the open run has gathered.
  ORVESSA_PROPERTY const std::vector<std::vector<engine::Vector3>>& mpList() const {
    return mpList_;
  }

  // The agent stands at its transform's position.
  engine::Vector3 FeetPosition() const override;

  // Single searches: the callback replaces the pending one and hears the path a later frame.
  void GetPreviewPath(const engine::Vector3& wsp, const engine::Vector3& wep,
                      PathCallback callback);
  void GetRandomPath(const engine::Vector3& wsp, int32_t searchLength, int32_t spread,
                     PathCallback callback);
  // Opens a run for multipleCount paths (ignored while one is open); the action hears the
  // gathered paths when the last one is found.
  void GetRandomPathMultiple(const engine::Vector3& wsp, int32_t searchLength, int32_t spread,
                             int32_t multipleCount, PathsCallback action);
  // A single search from the agent's position to the point.
  void OnClickMap(const engine::Vector3& point);

  // The single searches' receiver: a failure is the warning "find path error:<reason>" and is
  // dropped; a path goes to the pending callback. Either way the pending callback is cleared.
  void OnPathDelegate(const navigation::PathResult& p);
  // The run's receiver (nothing while no run is open).
  void OnPathDelegateMultiple(const navigation::PathResult& p);
  // Does nothing.
  void OnPathComplete(const navigation::PathResult& p);

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFixedStep() override {}
  void OnDisable() override {}

 private:
  // Search results a run may take before it ends without reporting.
  static constexpr int32_t kMaxResultsPerRun = 30;

  struct MultipleParams {
    engine::Vector3 wsp;
    int32_t searchLength = 0;
    int32_t spread = 0;
    int32_t multipleCount = 0;
    PathsCallback action;
  };

  navigation::PathSeeker* Seeker();
  // Starts a single search; its result reaches OnPathDelegate only while it is the latest.
  void StartSingle(
      const std::function<void(navigation::PathSeeker&,
                               std::function<void(const navigation::PathResult&)>)>& start);
  void StartNextOfRun();
  void EndRun();

  int32_t currentWaypoint_ = 0;
  PathCallback callback;
  // Counts the single searches, so that only the latest reports.
  uint64_t singleTicket_ = 0;
  std::optional<MultipleParams> mp_;
  std::vector<std::vector<engine::Vector3>> mpList_;
  int32_t maxCount_ = kMaxResultsPerRun;
  int32_t currCount_ = 0;
  engine::Ref<navigation::PathSeeker> seeker_;
};

}  // namespace orvessa
