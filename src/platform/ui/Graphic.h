#pragma once

#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Material.h"
#include "platform/ui/VertexHelper.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace engine::ui {

class Canvas;
class RectTransform;

// The base of everything an interface canvas draws: a colour (alpha included), a material
// (none draws with the toolkit's default), whether ray casts may hit it, and the alpha of what
// is drawn, which cross-fades move. Headless nothing is drawn; what would be drawn is the
// colour with its alpha times the cross-fade alpha times the alpha of the canvas groups above
// (GetDrawnColor).
//
// A cross-fade moves linearly in the graphic's own tick, by the unscaled (real) clock when asked
// to ignore the time scale, else by game time, counted from the frame time of the call (so it
// starts moving in the next frame). A fade asked for while the graphic is not active and
// enabled, or with a duration of 0 or less, lands at once; one that a switched-off graphic
// misses lands where the clock has got to when the graphic ticks again.
//
// Marking dirty (SetAllDirty and the rest) asks the canvas to rebuild the graphic; the flag
// clears when its canvas lays itself out. A rebuild makes the mesh the graphic would be drawn
// with: its own (OnPopulateMesh), then whatever the mesh effects on its object make of it
// (MeshEffect.h). The canvas rebuilds the dirty graphics below it that are active and enabled
// when it lays itself out; enabling a graphic marks it dirty.
// Scene fields: "color" ([r, g, b, a] or "#RRGGBBAA"), white when left out; "material" (an
// asset reference); "raycastTarget" (true when left out).
class Graphic : public Behaviour {
  ENGINE_COMPONENT(Graphic)

 public:
  const Color& GetColor() const { return color_; }
  void SetColor(Color color);

  // None when no material is set or it was destroyed.
  const Ref<Material>& GetMaterial() const { return material_; }
  void SetMaterial(Ref<Material> material);

  bool GetRaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  // The cross-fade alpha, 1 until a fade moves it.
  float GetFadeAlpha() const { return fadeAlpha_; }
  // Fades the drawn alpha to `alpha` over `duration` seconds.
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  bool IsFading() const { return fading_; }
  // The colour as drawn: alpha times the fade alpha times the canvas groups' alpha.
  Color GetDrawnColor() const;

  void SetAllDirty();
  void SetVerticesDirty();
  void SetMaterialDirty();
  bool IsDirty() const { return dirty_; }
  void ClearDirty() { dirty_ = false; }

  // Builds the mesh now (see above) and clears the dirty flag.
  void Rebuild();
  // The mesh of the last rebuild; empty before the first.
  const VertexHelper& GetMesh() const { return mesh_; }
  // The texture the graphic is drawn with; the shared white texture unless a kind has its own.
  virtual Texture* GetMainTexture() const;

  // The rect transform on this graphic's object (none without one).
  RectTransform* GetRectTransform() const;
  // The nearest enabled canvas on or above this graphic's object.
  Canvas* GetCanvas() const;
  // What a ray cast needs: whether this graphic can be hit at all (active, enabled, a ray-cast
  // target, with a rectangle, under a canvas, not below a group that lets ray casts through)
  // and its rectangle on the screen through its canvas's camera.
  bool CanBeHit() const;
  Rect GetScreenRect() const;
  bool ContainsScreenPoint(const Vector2& screenPoint) const;

 protected:
  void OnEnable() override;
  void OnTick() override;
  // The graphic's own mesh: the plain quad of its rectangle (corners bottom-left, top-left,
  // top-right, bottom-right, texture coordinates from (0, 0) to (1, 1)) in its colour; nothing
  // without a rectangle.
  virtual void OnPopulateMesh(VertexHelper& mesh);

 private:
  Color color_ = Color::White();
  Ref<Material> material_;
  bool raycastTarget_ = true;
  bool dirty_ = true;
  VertexHelper mesh_;

  float fadeAlpha_ = 1.0f;
  bool fading_ = false;
  float fadeFrom_ = 1.0f;
  float fadeTo_ = 1.0f;
  float fadeDuration_ = 0.0f;
  double fadeStart_ = 0.0;
  bool fadeUnscaled_ = false;
};

}  // namespace engine::ui
