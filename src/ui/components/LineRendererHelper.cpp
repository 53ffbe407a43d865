#include "ui/components/LineRendererHelper.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/lua/Value.h"
#include "ui/toolkit/KEGUIToolsSprites.h"

namespace orvessa {

using engine::ui::UiLineRenderer;

const engine::TypeInfo& LineRendererHelper::StaticType() {
  static const engine::TypeInfo type("LineRendererHelper", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<LineRendererHelper>(); });
  return type;
}

void LineRendererHelper::OnEnable() {
  lineRenderer_ = GetSceneObject()->GetComponent<UiLineRenderer>();
}

void LineRendererHelper::SetSprite(const std::string& spriteName) {
  if (!lineRenderer_ || spriteName.empty()) return;
  lineRenderer_->SetSprite(KEGUIToolsSprites::GetSprite(spriteName));
}

void LineRendererHelper::SetWidth(float width) {
  if (lineRenderer_) lineRenderer_->SetLineThickness(width);
}

void LineRendererHelper::SetLineRendererLineCaps(bool caps) {
  if (lineRenderer_) lineRenderer_->SetLineCaps(caps);
}

void LineRendererHelper::SetLineRendererBezierParams(int segmentsPerCurve, int bezierMode) {
  if (!lineRenderer_) return;
  lineRenderer_->SetSegmentsPerCurve(segmentsPerCurve);
  UiLineRenderer::CurveMode mode = UiLineRenderer::CurveMode::Straight;
  switch (bezierMode) {
    case 1:
      mode = UiLineRenderer::CurveMode::Bezier;
      break;
    case 2:
      mode = UiLineRenderer::CurveMode::Catenary;
      break;
    case 4:
      mode = UiLineRenderer::CurveMode::QuickBezier;
      break;
    case 31:
      mode = UiLineRenderer::CurveMode::ImprovedBezier;
      break;
    default:
      break;
  }
  lineRenderer_->SetCurveMode(mode);
}

void LineRendererHelper::SetLineRendererResoloution(float resoloution, int resoloutionMode) {
  if (!lineRenderer_) return;
  lineRenderer_->SetResolution(resoloution);
  UiLineRenderer::ResolutionMode mode = UiLineRenderer::ResolutionMode::None;
  if (resoloutionMode == 2) mode = UiLineRenderer::ResolutionMode::PerLine;
  if (resoloutionMode == 1) mode = UiLineRenderer::ResolutionMode::PerSegment;
  lineRenderer_->SetResolutionMode(mode);
}

void LineRendererHelper::SetLineRendererUseNativeSize(bool nativeSize) {
  if (lineRenderer_) lineRenderer_->SetUseNativeSize(nativeSize);
}

void LineRendererHelper::SetLineRendererLineJoins(int joins) {
  if (!lineRenderer_) return;
  lineRenderer_->SetLineJoins(joins == 1 ? UiLineRenderer::JoinType::Miter
                                         : UiLineRenderer::JoinType::Bevel);
}

void LineRendererHelper::SetPoints(const lua::LuaTable& points) {
  if (!lineRenderer_ || !points.IsValid()) return;
  const int64_t length = points.Length();
  std::vector<engine::Vector2> array(length > 0 ? static_cast<size_t>(length) : 0);
  size_t next = 0;
  points.ForEach([&array, &next](const lua::Value& key, const lua::Value& value) {
    // The array holds the table's length: entries beyond it (a table with holes counts fewer)
    // have no place and are left out.
    if (next >= array.size()) return;
    if (key.GetKind() != lua::Value::Kind::Integer || value.GetKind() != lua::Value::Kind::Table) {
      return;
    }
    const lua::LuaTable point = value.AsTable();
    const auto coordinate = [&point](const char* name) {
      const lua::Value read = point.Get(name);
      return read.IsNumber() ? static_cast<float>(read.AsNumber()) : 0.0f;
    };
    array[next++] = engine::Vector2(coordinate("x"), coordinate("y"));
  });
  lineRenderer_->SetPoints(std::move(array));
}

}  // namespace orvessa
