/*
 * Derives a root canvas's scale factor from its pixel size and hands it over together with the
 * reference pixels per unit. The canvas calls Handle at the start of each layout pass, so a
 * resized screen takes effect at the next one.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Canvas.h"

namespace engine::ui {

const TypeInfo& CanvasScaler::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("CanvasScaler", &Behaviour::StaticType(),
                  [] { return std::make_unique<CanvasScaler>(); });
    info.AddField(MakeField("uiScaleMode", &CanvasScaler::uiScaleMode_))
        .AddField(MakeField("scaleFactor", &CanvasScaler::scaleFactor_))
        .AddField(MakeField("referenceResolution", &CanvasScaler::referenceResolution_))
        .AddField(MakeField("screenMatchMode", &CanvasScaler::screenMatchMode_))
        .AddField(MakeProperty("matchWidthOrHeight", &CanvasScaler::GetMatchWidthOrHeight,
                               &CanvasScaler::SetMatchWidthOrHeight))
        .AddField(MakeField("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit_));
    return info;
  }();
  return type;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  matchWidthOrHeight_ = std::isnan(match) ? 0.0f : std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ComputeScaleFactor(const Vector2& pixelSize) const {
  if (uiScaleMode_ != ScaleMode::ScaleWithScreenSize) return scaleFactor_;
  // Both sizes must be above 0, since they are divided and their logarithms taken below.
  if (!(referenceResolution_.x > 0.0f && referenceResolution_.y > 0.0f && pixelSize.x > 0.0f &&
        pixelSize.y > 0.0f)) {
    return 1.0f;
  }
  const float wide = pixelSize.x / referenceResolution_.x;
  const float high = pixelSize.y / referenceResolution_.y;
  switch (screenMatchMode_) {
    case ScreenMatchMode::Expand:
      // For an 800 x 600 reference on 1920 x 1080 the ratios are 2.4 and 1.8. The smaller leaves a
      // canvas no smaller than the reference on either axis; the larger leaves one no bigger.
      return std::min(wide, high);
    case ScreenMatchMode::Shrink:
      return std::max(wide, high);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5 at
  // match 0.5 give 1, where a plain average would give 1.25.
  const float logWide = std::log2(wide);
  const float logHigh = std::log2(high);
  return std::exp2(logWide + (logHigh - logWide) * matchWidthOrHeight_);
}

void CanvasScaler::Handle() {
  if (!IsEnabled()) return;
  SceneObject* object = GetSceneObject();
  Canvas* canvas = object ? object->GetComponent<Canvas>() : nullptr;
  if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::WorldSpace) {
    return;
  }
  // The pixel rectangle does not depend on the scale factor, so repeated calls cannot compound it.
  canvas->SetScaleFactor(ComputeScaleFactor(canvas->GetPixelRect().Size()));
  canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

}  // namespace engine::ui
