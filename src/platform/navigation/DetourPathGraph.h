#pragma once

#include <memory>
#include <span>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/navigation/PathGraph.h"

namespace navigation {

// The path graph over a Detour navigation mesh loaded from graph bytes (GraphBytes.h). Every
// query runs Detour's own searches; costs are world distances (every area costs 1).
class DetourPathGraph final : public PathGraph {
 public:
  // Polygon flags: walkable polygons carry kWalkable, those under an obstacle kBlocked too.
  static constexpr unsigned short kWalkable = 1;
  static constexpr unsigned short kBlocked = 2;

  // The graph in bytes, or nothing after an error line naming origin and the reason.
  static std::unique_ptr<DetourPathGraph> Load(std::span<const uint8_t> bytes,
                                               const std::string& origin);

  ~DetourPathGraph() override;
  DetourPathGraph(const DetourPathGraph&) = delete;
  DetourPathGraph& operator=(const DetourPathGraph&) = delete;

  void SetMaxNearestDistance(float distance) override { maxNearestDistance_ = distance; }
  float MaxNearestDistance() const override { return maxNearestDistance_; }
  std::optional<engine::Vector3> NearestPoint(const engine::Vector3& point) const override;
  PathResult FindPath(const engine::Vector3& start, const engine::Vector3& end) const override;
  PathResult FindRandomPath(const engine::Vector3& start, float length,
                            float spread) const override;
  std::vector<engine::Vector3> RandomPoints(const engine::Vector3& start, float length,
                                            int count) const override;
  void UpdateBox(const engine::Bounds& box, std::span<const engine::Bounds> obstacles) override;

 private:
  struct Snapped {
    dtPolyRef ref = 0;
    engine::Vector3 point;
  };
  struct Reached {
    dtPolyRef ref = 0;
    dtPolyRef parent = 0;
    float cost = 0.0f;
  };

  DetourPathGraph();
  std::optional<Snapped> Snap(const engine::Vector3& point) const;
  std::vector<Reached> Flood(const Snapped& start, float radius) const;
  // The middle of the edge polygon from shares with polygon to, when they are neighbours.
  std::optional<engine::Vector3> SharedEdgeMiddle(dtPolyRef from, dtPolyRef to) const;
  PathResult StraightPath(const Snapped& start, const Snapped& end) const;
  engine::Vector3 RandomPointInPolygon(dtPolyRef ref) const;
  // The areas (seen from above) of the triangles fanning out from the polygon's first corner.
  std::vector<float> FanAreas(dtPolyRef ref) const;

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtQueryFilter filter_;
  float maxNearestDistance_ = 100.0f;
};

}  // namespace navigation
