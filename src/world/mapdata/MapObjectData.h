#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/math/Vector3.h"

namespace orvessa {

// One static object of a tile (a tree, a forest piece, a prop), as the tile define and the
// extra-object files describe it.
class MapObjectData {
 public:
  // The template name; its folder follows from `_mode` (MapTileReference::GetPrefabPath).
  std::string _prefabId;
  // Position relative to the tile's origin.
  engine::Vector3 _pos;
  // Rotation about the vertical axis, in degrees.
  float _yaw = 0.0f;
  engine::Vector3 _scale{1.0f, 1.0f, 1.0f};
  // The object's water runs the other way; carried for the map tools, read by nothing here.
  bool _reverseRiver = false;
  // Carried for the map tools; the readers store 0.
  int32_t _lod = -1;
  // 1 forest piece, 2 template of the general folder, any other value a tree.
  int32_t _mode = 0;
};

}  // namespace orvessa
