#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navbake/NavBaker.h"
#include "platform/navigation/DetourPathGraph.h"

namespace navtest {

inline engine::Bounds Box(float x0, float y0, float z0, float x1, float y1, float z1) {
  engine::Bounds box;
  box.SetMinMax({x0, y0, z0}, {x1, y1, z1});
  return box;
}

// A flat floor from (0, 0) to (sizeX, sizeZ), its top at height 0.
inline engine::Bounds Floor(float sizeX, float sizeZ) {
  return Box(0, -1, 0, sizeX, 0, sizeZ);
}

// A 20 x 20 floor with a wall from x 9 to 11 and z 0 to 14, three high: the way round it is
// known, and points on either side of it are a short walk apart as the crow flies.
inline navbake::BakeInput WallMap() {
  navbake::BakeInput input;
  input.ground = {Floor(20, 20)};
  input.walls = {Box(9, 0, 0, 11, 3, 14)};
  return input;
}

inline std::vector<uint8_t> BakeBytes(const navbake::BakeInput& input) {
  std::string error;
  auto graph = navbake::Bake(input, error);
  EXPECT_TRUE(graph) << error;
  return graph ? navigation::WriteGraphBytes(*graph) : std::vector<uint8_t>{};
}

inline std::unique_ptr<navigation::DetourPathGraph> BakeGraph(const navbake::BakeInput& input) {
  auto graph = navigation::DetourPathGraph::Load(BakeBytes(input), "test");
  EXPECT_TRUE(graph);
  return graph;
}

inline float PathLength(const std::vector<engine::Vector3>& points) {
  float length = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) {
    length += engine::Vector3::Distance(points[i - 1], points[i]);
  }
  return length;
}

}  // namespace navtest
