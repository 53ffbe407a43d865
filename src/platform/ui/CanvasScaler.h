#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace engine::ui {

class Canvas;

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

// Sets the scale factor of the root canvas on its object whenever that canvas lays itself out.
// Constant pixel size uses the scale factor given here. Scale with screen size compares the
// canvas's pixel size with the reference resolution:
//   match width or height: 2 ^ lerp(log2(width / ref width), log2(height / ref height), match)
//   expand: the smaller of the two ratios; shrink: the larger.
// It also hands the canvas its reference pixels per unit. Nested canvases keep their root's
// factor. Scene fields: "uiScaleMode", "scaleFactor", "referenceResolution", "screenMatchMode",
// "matchWidthOrHeight", "referencePixelsPerUnit".
class CanvasScaler : public Behaviour {
  ENGINE_COMPONENT(CanvasScaler)

 public:
  ScaleMode GetUiScaleMode() const { return uiScaleMode_; }
  void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
  float GetScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor) { scaleFactor_ = factor; }
  const Vector2& GetReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
  ScreenMatchMode GetScreenMatchMode() const { return screenMatchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
  float GetMatchWidthOrHeight() const { return matchWidthOrHeight_; }
  // Kept within 0 (width) .. 1 (height); a value that is not a number is taken as 0.
  void SetMatchWidthOrHeight(float match);
  float GetReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float pixelsPerUnit) { referencePixelsPerUnit_ = pixelsPerUnit; }

  // The factor for a canvas of this pixel size. A reference resolution without area, or a
  // pixel size without area, gives 1.
  float ComputeScaleFactor(const Vector2& pixelSize) const;
  // Sets the factor on the canvas of this object when it is a root canvas; nothing otherwise
  // or while this scaler is switched off.
  void Handle();

 private:
  ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1.0f;
  Vector2 referenceResolution_{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0.0f;
  float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine::ui
