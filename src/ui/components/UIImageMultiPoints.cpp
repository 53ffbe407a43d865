/*
 * Builds one mesh with a textured square for every stored point. Changing the list marks the
 * graphic dirty, and the next populate reads points, radius and colour to emit four vertices per
 * point. Texture coordinates and unit corners come from static arrays that are filled on first use
 * and read by every instance.
 */
#include "ui/components/UIImageMultiPoints.h"

#include <memory>

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

using engine::Vector2;
using engine::ui::UIVertex;

std::vector<Vector2> UIImageMultiPoints::fullUvs;
std::vector<Vector2> UIImageMultiPoints::quadUvs;
std::vector<UIVertex> UIImageMultiPoints::zeroVerts(4);

const engine::TypeInfo& UIImageMultiPoints::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIImageMultiPoints", &UIImageBase::StaticType(),
                          [] { return std::make_unique<UIImageMultiPoints>(); });
    info.AddField(engine::MakeField("points", &UIImageMultiPoints::points))
        .AddField(engine::MakeField("radius", &UIImageMultiPoints::radius));
    return info;
  }();
  return type;
}

void UIImageMultiPoints::SetPoints(const std::vector<Vector2>& pts) {
  points.clear();
  points.insert(points.end(), pts.begin(), pts.end());
  SetAllDirty();
}

void UIImageMultiPoints::AddPoint(const Vector2& localPos) {
  points.push_back(localPos);
  SetAllDirty();
}

void UIImageMultiPoints::GeneratedUVs() {
  const engine::Sprite* own = m_Sprite.Get();
  const engine::Vector4 uv = own ? own->GetOuterUV() : engine::Vector4(0.0f, 0.0f, 1.0f, 1.0f);
  // Entry i here and entry i of quadUvs describe the same corner, so reordering one list alone
  // would turn or mirror the texture.
  fullUvs = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
  quadUvs = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
  zeroVerts.assign(4, UIVertex());
  for (size_t i = 0; i < 4; ++i) {
    zeroVerts[i].position = engine::Vector3(fullUvs[i].x * radius, fullUvs[i].y * radius, 0.0f);
    zeroVerts[i].color = engine::Color32(255, 255, 255, 0);
    zeroVerts[i].uv0 = fullUvs[i];
  }
}

void UIImageMultiPoints::OnPopulateMesh(engine::ui::VertexHelper& mesh) {
  // quadUvs and fullUvs start with no entries, so the corner loop below may index them only after
  // this call.
  if (fullUvs.empty()) GeneratedUVs();
  mesh.Clear();
  if (points.empty()) {
    const UIVertex placeholder[4] = {zeroVerts[0], zeroVerts[1], zeroVerts[2], zeroVerts[3]};
    mesh.AddUIVertexQuad(placeholder);
    return;
  }
  const engine::Color32 color = GetColor();
  UIVertex quad[4];
  for (const Vector2& p : points) {
    for (size_t i = 0; i < 4; ++i) {
      // For a point at (10, 20) and radius 4, corner 0 lands on (8, 18) and corner 2 on (12, 22).
      const Vector2 corner = p + quadUvs[i] * radius;
      quad[i] = UIVertex::Make({corner.x, corner.y, 0.0f}, color, fullUvs[i]);
    }
    mesh.AddUIVertexQuad(quad);
  }
}

}  // namespace orvessa
