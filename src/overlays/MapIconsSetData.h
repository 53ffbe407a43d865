#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The contents of an icon-set data file: a catalogue of icon kinds (one name each, and per kind
// its template vertices around the icon's anchor, their texture coordinates and its triangles)
// and the points, each placing one icon: kind, map x, map y and, in the four-value form, a
// colour id. Crosses to the scripts as a table with one key a field.
struct ORVESSA_SCRIPT_TABLE MapIconsSetData {
  std::vector<std::string> iconDefine;
  std::string prefabMesh;
  std::vector<std::vector<engine::Vector3>> vertices;
  std::vector<std::vector<engine::Vector2>> uv;
  std::vector<std::vector<int32_t>> triangles;
  std::vector<std::vector<int32_t>> points;
};

namespace icon_set_data {

// Kind, x and y: what every point needs.
constexpr size_t kLeastPointValues = 3;

// The first fault that would make a mesh built from `data` read past its lists, or "" when
// there is none: a kind whose texture coordinates do not cover its vertices, whose triangle
// list is not whole triangles or names a vertex outside the kind's own, or a point with fewer
// than kind, x and y. A kind beyond the vertex, texture or triangle lists has none of them.
std::string FindFault(const MapIconsSetData& data);

// The record read from the UTF-8 JSON text of a data file and checked whole (FindFault), so that
// a broken file never reaches a mesh. Throws navigation::json_fields::JsonFieldError naming the
// first fault.
MapIconsSetData ReadMapIconsSetData(const std::vector<uint8_t>& bytes);

}  // namespace icon_set_data

}  // namespace orvessa
