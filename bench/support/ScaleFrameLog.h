#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace bench_support {

// What one frame of the world scale bench saw and did, written down while the real world runs
// it, so that the plain world can run the same frame afterwards: the same real time, the same
// view, the same objects asked for and given back, the same marches made, thinned, walked and
// destroyed. Everything listed "before" happened between the previous frame and this one;
// everything listed "after" was seen once this frame had run.
struct ScaleFrame {
  double realSeconds = 0.02;
  // The view the frame ran under: centre, zoom level, sight distance and the camera's ground
  // rectangle (x, z, width, depth), and whether any of them changed since the frame before.
  engine::Vector2 centre;
  int32_t lod = 0;
  float distance = 0.0f;
  engine::Rect view;
  bool viewChanged = false;
  // The streaming square's half size in tiles.
  int32_t range = 1;

  // Before: probes queued (their step counts), members of the world registry added at world
  // (x, z) with the template they load and their sight border, and whether every member left.
  std::vector<int32_t> probes;
  struct Member {
    std::string model;
    float x = 0.0f;
    float z = 0.0f;
    float border = 0.0f;
  };
  std::vector<Member> members;
  bool membersCleared = false;
  // Before: templates asked from the asset cache once (an element asking again for a model
  // that never loads).
  std::vector<std::string> loads;

  // Before: marches created (their unit count and whether they may take a parked root), roots
  // parked by the scripts (by march id), the scripts' cycles through the unit and root pools
  // (objects taken then given back) and scouts sent and taken back.
  struct MarchMade {
    int64_t id = 0;
    int32_t units = 0;
  };
  std::vector<MarchMade> marchesMade;
  std::vector<int64_t> rootsParked;
  int32_t unitPoolCycle = 0;
  int32_t rootPoolCycle = 0;
  int32_t scoutsSent = 0;
  int32_t scoutsTaken = 0;
  bool zoomSwitch = false;

  // After: marches seen walking for the first time (or again, or back in view, or recomputed by
  // the zoom switch), with what their walk starts from; marches whose drawn units changed in number
  // (simply mode keeps only the hero); marches destroyed; where a sample of marches stands.
  struct MarchReady {
    int64_t id = 0;
    engine::Vector3 position;
    std::vector<engine::Vector3> points;
    int32_t index = 1;
    float direction = 0.0f;
    // The walk's speed in map units a second and the units' speed toward their places.
    float speed = 100.0f;
    float unitSpeed = 1.0f;
    std::vector<engine::Vector3> homes;
    std::vector<engine::Vector3> places;
  };
  std::vector<MarchReady> marchesReady;
  struct MarchUnits {
    int64_t id = 0;
    int32_t units = 0;
  };
  std::vector<MarchUnits> marchesThinned;
  std::vector<int64_t> marchesDestroyed;
  // Marches whose root was switched off or on, and marches whose mover stopped walking.
  struct MarchShown {
    int64_t id = 0;
    bool active = false;
  };
  std::vector<MarchShown> marchesShown;
  std::vector<int64_t> marchesStopped;
  struct MarchPlace {
    int64_t id = 0;
    engine::Vector3 position;
  };
  std::vector<MarchPlace> sampled;
};

}  // namespace bench_support
