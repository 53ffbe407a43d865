#pragma once

#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/ui/VertexHelper.h"
#include "ui/components/UIImageBase.h"

namespace orvessa {

// Draws one small textured square at each point of a list, all in one mesh (the minimap's
// markers). A square has the side `radius`, is centred on its point (in the graphic's local
// space) and axis-aligned; with no points the mesh is one transparent placeholder quad.
// The texture coordinates and the placeholder are kept in arrays shared by every multi-point
// image: whichever image generated them last decides them for all, so every multi-point image
// is expected to show the same sprite. Scene fields: "points", "radius", besides the base's.
class UIImageMultiPoints : public UIImageBase {
  ENGINE_COMPONENT(UIImageMultiPoints)

 public:
  // Replaces the point list with `pts`, in order; full rebuild.
  void SetPoints(const std::vector<engine::Vector2>& pts);
  // Appends one point; full rebuild.
  void AddPoint(const engine::Vector2& localPos);

  std::vector<engine::Vector2> points;
  float radius = 1.0f;

 protected:
  // The shared arrays from `sprite` (the override sprite plays no part) and `radius`.
  void GeneratedUVs() override;
  void OnPopulateMesh(engine::ui::VertexHelper& mesh) override;

 private:
  // The corners' texture coordinates: bottom-left, top-left, top-right, bottom-right.
  static std::vector<engine::Vector2> fullUvs;
  // The same corners around a centre, for a square of side 1.
  static std::vector<engine::Vector2> quadUvs;
  // The placeholder quad drawn without points.
  static std::vector<engine::ui::UIVertex> zeroVerts;
};

}  // namespace orvessa
