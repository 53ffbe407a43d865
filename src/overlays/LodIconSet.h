#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "overlays/LodBase.h"
#include "overlays/MapIconsSetData.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"

namespace orvessa {

// The mesh of an icon set: every point of the set's data becomes a copy of its kind's template
// triangles, scaled by `iconScale` and moved to the point's world position, with a colour per
// vertex and the point's ground position (world x, z) in the second texture channel, all in one
// mesh on the object's mesh filter. The zoom does not move it: the icon set shows and hides the
// whole object. Template fields "iconScale" and "_shareMaterial" (given to the renderer after
// every build). Main thread only.
class LodIconSet : public LodBase {
  ENGINE_COMPONENT(LodIconSet)

 public:
  // Rebuilds the mesh from `data`, with `pcount` values per point (3, or 4 with a colour id).
  // A point whose kind is not in the catalogue stops the build with a warning and the mesh keeps
  // what it showed.
  void RebuildMesh(const MapIconsSetData& data, int32_t pcount);

  // Colour 1, of colour id 0 and of every other id but 1 and 2.
  void SetColor(const engine::Color& color);
  // Colour 2 (colour id 1) and, in the three-value form, the point index range it colours.
  void SetColor2(const engine::Color& color, int32_t minIdx, int32_t maxIdx);
  // Colour 3, of colour id 2.
  void SetColor3(const engine::Color& color);
  // Id 2 gives colour 3, id 1 colour 2, any other id colour 1.
  engine::Color32 GetColor32(int32_t colorId) const;

  // Switches the renderer on, stores the corners and `color` as colour 1, and shows or hides the
  // renderer by the zoom level at once.
  void InitQuad(const std::vector<engine::Vector2>& posArray, const engine::Color& color);
  // While updates are allowed and the component is set up: shown above zoom level 2 (hidden
  // without a zoom-level manager); the renderer follows a change, or every time when forced.
  void UpdateQuad(bool force);
  void SetCanUpdate(bool canUpdate) { _canUpdate = canUpdate; }

  // The icon set moves the whole object: nothing reacts to the zoom here.
  void UpdateLod() override {}
  // Kept for the templates' script calls; does nothing.
  void ConvertPivotUV(const engine::Vector3& pivot, int32_t count,
                      const std::vector<engine::Vector2>& uvs);

  // Back in the pool: not set up, no quad state, no corners.
  void OnUnSpawn() override;

  // The scale of every template vertex around its anchor.
  float iconScale = 1.0f;
  // How many builds have been made.
  int32_t rebuildIndex = 0;

 protected:
  void OnDestroy() override;

 private:
  // The object's mesh filter and renderer, looked up once.
  engine::MeshFilter* MeshSelf();
  engine::MeshRenderer* MeshRendSelf();
  // The filter's mesh, made and kept by this component when the filter has none.
  engine::Mesh* TargetMesh();
  // The colours of the three-value form: colour 2 on the span of the last point inside the
  // colour-2 range, colour 1 elsewhere.
  void FillRangeColors(std::vector<engine::Color32>& colors, size_t vertexCount,
                       const std::pair<size_t, size_t>& span, bool hasSpan) const;

  engine::Ref<engine::MeshFilter> _meshFilter;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Ref<engine::Mesh> _ownMesh;
  bool _inited = false;
  std::vector<engine::Vector2> _posArray;
  engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color _color2{1.0f, 1.0f, 1.0f, 1.0f};
  std::pair<int32_t, int32_t> _color2Range{-1, -1};
  engine::Color _color3{1.0f, 1.0f, 1.0f, 1.0f};
  bool _canUpdate = true;
  bool _quadState = false;
  engine::Ref<engine::Material> _shareMaterial;
};

}  // namespace orvessa
