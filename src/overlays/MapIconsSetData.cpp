/*
 * Parses an icon-set file and refuses it when its lists do not fit together. ReadMapIconsSetData
 * fills the record, then FindFault checks the kinds before the points and returns the first fault
 * as text, which becomes the exception's message. Empty text means that no fault was found.
 */
#include "overlays/MapIconsSetData.h"

#include <string>
#include <string_view>

#include "core/helper/TextFormat.h"
#include "platform/navigation/JsonFields.h"

namespace orvessa::icon_set_data {

namespace {

template <class T>
size_t CountOf(const std::vector<std::vector<T>>& perKind, size_t kind) {
  // The per-kind lists may be shorter than `iconDefine`; a kind past the end counts as having zero
  // entries instead of being read out of range.
  return kind < perKind.size() ? perKind[kind].size() : 0;
}

std::string KindFault(const MapIconsSetData& data) {
  for (size_t kind = 0; kind < data.iconDefine.size(); ++kind) {
    const size_t vertexCount = CountOf(data.vertices, kind);
    // Only too few coordinates are a fault: for 4 vertices, 3 are refused and 5 pass.
    if (CountOf(data.uv, kind) < vertexCount) {
      return Format("kind {0} has {1} texture coordinates for {2} vertices", kind,
                    CountOf(data.uv, kind), vertexCount);
    }
    if (kind >= data.triangles.size()) continue;
    const std::vector<int32_t>& triangles = data.triangles[kind];
    // Three indices make a triangle, so 6 pass as two triangles and 7 are refused.
    if (triangles.size() % 3 != 0) {
      return Format("kind {0} has {1} triangle indices, not whole triangles", kind,
                    triangles.size());
    }
    for (const int32_t index : triangles) {
      // Indices count from 0 within the kind's own vertices: with 4 vertices, 3 is the last valid
      // one. A kind without vertices can therefore have no indices.
      if (index < 0 || static_cast<size_t>(index) >= vertexCount) {
        return Format("kind {0} has the triangle index {1} outside its {2} vertices", kind, index,
                      vertexCount);
      }
    }
  }
  return {};
}

}  // namespace

std::string FindFault(const MapIconsSetData& data) {
  std::string fault = KindFault(data);
  if (!fault.empty()) return fault;
  for (size_t i = 0; i < data.points.size(); ++i) {
    if (data.points[i].size() < kLeastPointValues) {
      // The message counts points from 1, while the kind messages count from 0, so `points[0]` is
      // reported as point 1.
      return Format("point {0} has fewer than 3 values", i + 1);
    }
  }
  return {};
}

MapIconsSetData ReadMapIconsSetData(const std::vector<uint8_t>& bytes) {
  namespace json = navigation::json_fields;
  const json::Json root =
      json::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  MapIconsSetData data;
  json::ReadMember(root, "iconDefine", data.iconDefine);
  json::ReadMember(root, "prefabMesh", data.prefabMesh);
  json::ReadMember(root, "vertices", data.vertices);
  json::ReadMember(root, "uv", data.uv);
  json::ReadMember(root, "triangles", data.triangles);
  json::ReadMember(root, "points", data.points);
  const std::string fault = FindFault(data);
  if (!fault.empty()) throw navigation::json_fields::JsonFieldError(fault);
  return data;
}

}  // namespace orvessa::icon_set_data
