#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/navigation/GraphBytes.h"

namespace navbake {

// What a graph is baked from: boxes whose tops are ground, boxes that stand on it as walls,
// and boxes marking where obstacles may later stand (the mesh's polygons are cut along their
// edges so that a box update covers just them), with the agent and voxel settings.
struct BakeInput {
  std::vector<engine::Bounds> ground;
  std::vector<engine::Bounds> walls;
  std::vector<engine::Bounds> obstacleAreas;
  float cellSize = 0.25f;
  float cellHeight = 0.2f;
  float agentHeight = 2.0f;
  float agentRadius = 0.25f;
  float agentClimb = 0.4f;
  float maxSlope = 45.0f;
  // Cells along a square tile's side: polygons never cross a tile edge.
  int tileSize = 16;
};

// The graph Recast and Detour's builder make of the input (one tile), or nothing with the
// reason in error.
std::optional<navigation::GraphContainer> Bake(const BakeInput& input, std::string& error);

// The input from its JSON text (docs/formats.md), or nothing with the reason in error.
std::optional<BakeInput> ParseBakeInput(const std::string& text, std::string& error);

}  // namespace navbake
