#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

// An interface line through a list of points in its rectangle's local space, drawn with a
// sprite (or the toolkit's white texture without one) as a strip of the given thickness.
// Headless nothing is drawn: it keeps its settings and points as they were set, and each change
// marks its vertices dirty so that the canvas would rebuild it.
//   - caps: the line's two ends get a cap of half the thickness;
//   - curve mode: straight segments between the points, or a curve through them of the given
//     kind, each curve made of `segmentsPerCurve` segments;
//   - resolution: how finely the line is cut into pieces, applied to the whole line, per
//     segment, or not at all;
//   - native size: the thickness follows the sprite's own height;
//   - joins: how two segments meet, bevelled or mitred.
// Scene fields: "sprite" (an asset reference), "lineThickness" (2 when left out), "lineCaps",
// "curveMode", "segmentsPerCurve" (10), "resolution", "resolutionMode", "useNativeSize",
// "lineJoins", "points" (a list of [x, y]), besides the graphic's.
class UiLineRenderer : public Graphic {
  ENGINE_COMPONENT(UiLineRenderer)

 public:
  enum class CurveMode : int32_t {
    Straight = 0,
    Bezier = 1,
    Catenary = 2,
    QuickBezier = 3,
    ImprovedBezier = 4,
  };
  enum class ResolutionMode : int32_t { None = 0, PerSegment = 1, PerLine = 2 };
  enum class JoinType : int32_t { Bevel = 0, Miter = 1 };

  const Ref<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(Ref<Sprite> sprite);

  float GetLineThickness() const { return lineThickness_; }
  void SetLineThickness(float thickness);

  bool GetLineCaps() const { return lineCaps_; }
  void SetLineCaps(bool caps);

  CurveMode GetCurveMode() const { return curveMode_; }
  void SetCurveMode(CurveMode mode);
  int GetSegmentsPerCurve() const { return segmentsPerCurve_; }
  void SetSegmentsPerCurve(int segments);

  float GetResolution() const { return resolution_; }
  void SetResolution(float resolution);
  ResolutionMode GetResolutionMode() const { return resolutionMode_; }
  void SetResolutionMode(ResolutionMode mode);

  bool GetUseNativeSize() const { return useNativeSize_; }
  void SetUseNativeSize(bool nativeSize);

  JoinType GetLineJoins() const { return lineJoins_; }
  void SetLineJoins(JoinType joins);

  const std::vector<Vector2>& GetPoints() const { return points_; }
  void SetPoints(std::vector<Vector2> points);

 private:
  Ref<Sprite> sprite_;
  float lineThickness_ = 2.0f;
  bool lineCaps_ = false;
  CurveMode curveMode_ = CurveMode::Straight;
  int segmentsPerCurve_ = 10;
  float resolution_ = 0.0f;
  ResolutionMode resolutionMode_ = ResolutionMode::None;
  bool useNativeSize_ = false;
  JoinType lineJoins_ = JoinType::Bevel;
  std::vector<Vector2> points_;
};

}  // namespace engine::ui
