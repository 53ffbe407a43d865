#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "overlays/LodBase.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"

namespace orvessa {

// The zoom-driven component of a territory border line or block fill. It holds the points and
// the colour, rebuilds the line's strip when the camera distance changes its width or look,
// switches the renderer's material and hides block fills while the camera is near. Template
// fields "_scaleCurve", "_quadCurve", "_tileFactor", "_meshFilter", "_meshRenderer",
// "_activeMaterial", "_unactiveMaterial", "_quadMaterial". Main thread only.
class LodBorderLine : public LodBase {
  ENGINE_COMPONENT(LodBorderLine)

 public:
  // What the object currently draws.
  enum class BorderMode : int32_t { None = 0, Line = 1, Quad = 2 };

  // Camera distance → width factor.
  std::shared_ptr<engine::AnimationCurve> _scaleCurve;
  // Camera distance → plain-line value; a value whose floor is above 0 selects the plain look.
  std::shared_ptr<engine::AnimationCurve> _quadCurve;
  // Texture repeat factor.
  float _tileFactor = 1.0f;
  engine::Ref<engine::MeshFilter> _meshFilter;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  BorderMode _inited = BorderMode::None;
  // The points on the ground: x is world x, y is world z.
  std::vector<engine::Vector2> _posArray;
  // The colour of every vertex.
  engine::Color _color;
  // The texture step length given at set-up.
  float _uvStep = 0.0f;
  // The base width given at set-up.
  float _width = 0.0f;
  // The corner-cut distance; 0 leaves the corners as they are.
  float _smoothDistance = 0.0f;
  // The current width factor.
  float _lineWidth = 0.0f;
  // The plain look was chosen at the last build.
  bool _quadState = false;
  // The width factor of the last build.
  float _oldLodWidth = -1.0f;
  engine::Ref<engine::Material> _activeMaterial;
  engine::Ref<engine::Material> _unactiveMaterial;
  engine::Ref<engine::Material> _quadMaterial;
  // The material last given to the renderer.
  engine::Ref<engine::Material> _usingMaterial;
  // The smoothed points, computed on first use.
  std::vector<engine::Vector2> _smoothPosArray;
  // Zoom changes may rebuild the mesh.
  bool _canUpdate = true;
  // The renderer is enabled.
  bool _showMesh = true;

  // The camera distance from which block fills are shown; nearer, they hide.
  static inline float QuadHideDistance = 160.0f;
  // Lets the textured look use `_unactiveMaterial`.
  static inline bool EnableLineMatChange = false;

  // Line mode: shows the renderer, stores the values and builds the strip at once.
  void Init(const std::vector<engine::Vector2>& points, const engine::Color& colour, float uvStep,
            float width, float smoothDistance);
  // Block mode: shows the renderer, stores the colour and the corner pairs and builds the blocks
  // at once.
  void InitQuad(const std::vector<engine::Vector2>& points, const engine::Color& colour);
  // Reads the width factor and the look at the current camera distance and rebuilds what they
  // changed; `force` rebuilds in any case.
  void UpdateWidth(bool force);
  // A change of the camera distance: UpdateWidth unforced while a mode is set.
  void UpdateLod() override;
  void SetCanUpdate(bool canUpdate);
  // Back in the pool: no mode, no smoothed points, the renderer shown again.
  void OnUnSpawn() override;

 private:
  // Rebuilds the strip in the plain or the textured look.
  void BuildLine(bool plain);
  // Gives `material` to the renderer unless it is the one it has from here already.
  void UseMaterial(const engine::Ref<engine::Material>& material);
  // The filter's mesh, made on first use; none without a filter (with a warning).
  engine::Mesh* TargetMesh();
  // The renderer on, and recorded as shown.
  void Show();
};

}  // namespace orvessa
