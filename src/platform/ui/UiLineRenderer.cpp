/*
 * Registers the line graphic's fields by name and provides the setters that change them. Each
 * setter stores its value as given and marks the graphic dirty, so that the change is picked up by
 * a later rebuild.
 */
#include "platform/ui/UiLineRenderer.h"

#include <memory>
#include <utility>

#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

const TypeInfo& UiLineRenderer::StaticType() {
  // Built once, on the first call, on top of Graphic's type. All fields are bound to members
  // directly, so a value written through them runs no setter and marks nothing dirty by itself.
  static const TypeInfo type = [] {
    TypeInfo info("UiLineRenderer", &Graphic::StaticType(),
                  [] { return std::make_unique<UiLineRenderer>(); });
    info.AddField(MakeField("sprite", &UiLineRenderer::sprite_))
        .AddField(MakeField("lineThickness", &UiLineRenderer::lineThickness_))
        .AddField(MakeField("lineCaps", &UiLineRenderer::lineCaps_))
        .AddField(MakeField("curveMode", &UiLineRenderer::curveMode_))
        .AddField(MakeField("segmentsPerCurve", &UiLineRenderer::segmentsPerCurve_))
        .AddField(MakeField("resolution", &UiLineRenderer::resolution_))
        .AddField(MakeField("resolutionMode", &UiLineRenderer::resolutionMode_))
        .AddField(MakeField("useNativeSize", &UiLineRenderer::useNativeSize_))
        .AddField(MakeField("lineJoins", &UiLineRenderer::lineJoins_))
        .AddField(MakeField("points", &UiLineRenderer::points_));
    return info;
  }();
  return type;
}

void UiLineRenderer::SetSprite(Ref<Sprite> sprite) {
  sprite_ = std::move(sprite);
  // The sprite marks everything dirty, while the other setters mark only the vertices.
  SetAllDirty();
}

void UiLineRenderer::SetLineThickness(float thickness) {
  lineThickness_ = thickness;
  SetVerticesDirty();
}

void UiLineRenderer::SetLineCaps(bool caps) {
  lineCaps_ = caps;
  SetVerticesDirty();
}

void UiLineRenderer::SetCurveMode(CurveMode mode) {
  curveMode_ = mode;
  SetVerticesDirty();
}

void UiLineRenderer::SetSegmentsPerCurve(int segments) {
  segmentsPerCurve_ = segments;
  SetVerticesDirty();
}

void UiLineRenderer::SetResolution(float resolution) {
  resolution_ = resolution;
  SetVerticesDirty();
}

void UiLineRenderer::SetResolutionMode(ResolutionMode mode) {
  resolutionMode_ = mode;
  SetVerticesDirty();
}

void UiLineRenderer::SetUseNativeSize(bool nativeSize) {
  useNativeSize_ = nativeSize;
  SetVerticesDirty();
}

void UiLineRenderer::SetLineJoins(JoinType joins) {
  lineJoins_ = joins;
  SetVerticesDirty();
}

void UiLineRenderer::SetPoints(std::vector<Vector2> points) {
  // Replaces the whole list. The argument is taken by value and moved in, so a caller that passes
  // a temporary or a moved vector avoids copying the points.
  points_ = std::move(points);
  SetVerticesDirty();
}

}  // namespace engine::ui
