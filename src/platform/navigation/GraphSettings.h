#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/navigation/Heuristic.h"

namespace navigation {

// How a navigation mesh graph was (or would be) built from the scene. Graphs here come baked;
// a host keeps these for whoever reads them and rebuilds nothing from them.
struct NavmeshSettings {
  float cellSize = 0.5f;
  int tileSize = 128;
  float minRegionSize = 3.0f;
  float walkableHeight = 2.0f;
  float walkableClimb = 0.5f;
  float characterRadius = 0.5f;
  float maxSlope = 30.0f;
  float maxBorderEdgeLength = 20.0f;
  bool rasterizeTerrain = true;
  bool rasterizeMeshes = true;
  bool rasterizeColliders = false;
  engine::Vector3 center;
  engine::Vector3 size{100.0f, 40.0f, 100.0f};
  engine::Vector3 rotation;
};

// A host's search settings. Only the snapping distance acts (the graphs snap points with it);
// the rest is kept for whoever reads it.
struct HostSettings {
  float maxNearestNodeDistance = 100.0f;
  Heuristic heuristic = Heuristic::Euclidean;
  float heuristicScale = 1.0f;
  bool batchGraphUpdates = false;
  bool prioritizeGraphs = false;
  bool scanOnAwake = true;
  bool showGraphs = true;
};

}  // namespace navigation
