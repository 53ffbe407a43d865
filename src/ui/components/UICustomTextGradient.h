#pragma once

#include <vector>

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/VertexHelper.h"

namespace orvessa {

// A vertical two-colour gradient for a text, with an optional four-way outline. It changes the
// mesh at every rebuild of the graphic, also while the component itself is switched off:
//   - gradient: each vertex's colour becomes the byte-wise blend from `bottomColor` (lowest
//     vertex) to `topColor` (highest) by its height; the text's own colours are not mixed in.
//     When every vertex lies at one height there is no range to blend over, and every vertex
//     takes `bottomColor`;
//   - outline, with `m_UseOuline`: four shadow copies, shifted by (dx, dy), (dx, -dy), (-dx, dy)
//     and (-dx, -dy) of `oulineDistance`, in `oulineColor` (its alpha times the vertex's over 255
//     while `useGraphicAlpha`), drawn under the gradient text: the mesh ends five times as long.
// An empty mesh is left alone. Scene fields: "topColor", "bottomColor", "m_UseOuline",
// "oulineColor", "oulineDistance", "m_UseGraphicAlpha".
class UICustomTextGradient : public engine::ui::MeshEffect {
  ENGINE_COMPONENT(UICustomTextGradient)

 public:
  UICustomTextGradient() : MeshEffect(Mode::Always) {}

  bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
  // Stores the flag and asks the graphic, when there is one, for new vertices.
  void SetuseGraphicAlpha(bool value);

  void ModifyMesh(engine::ui::VertexHelper& mesh) override;

  engine::Color32 topColor{255, 255, 255, 255};
  engine::Color32 bottomColor{0, 0, 0, 255};
  bool m_UseOuline = true;
  engine::Color32 oulineColor{0, 0, 0, 255};
  engine::Vector2 oulineDistance{1.0f, -1.0f};

 private:
  // Turns [start, end) of the list into shadows moved by (x, y), each preceded in the list's
  // tail by an unchanged copy.
  void ApplyShadow(int start, int end, float x, float y);

  bool m_UseGraphicAlpha = true;
  // The triangle stream being changed; kept so that its room outlives a rebuild.
  std::vector<engine::ui::UIVertex> stream_;
};

}  // namespace orvessa
