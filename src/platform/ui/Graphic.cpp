/*
 * Keeps the colour, fade and dirty state shared by drawn interface elements, and builds their
 * mesh. Setters only mark the graphic dirty; Rebuild later fills the mesh through OnPopulateMesh,
 * passes it to the mesh effects and clears the mark. CrossFadeAlpha records a fade that OnTick
 * advances, and GetDrawnColor multiplies the result into the colour. The screen tests go through
 * the rect transform and the canvas's event camera.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

namespace {

double FadeClock(bool unscaled) {
  return unscaled ? Time::UnscaledTimeAsDouble() : Time::TimeAsDouble();
}

}  // namespace

const TypeInfo& Graphic::StaticType() {
  // Abstract: only the drawn kinds (image, raw image, text) are made.
  static const TypeInfo type = [] {
    TypeInfo info("Graphic", &Behaviour::StaticType(), nullptr);
    info.AddField(MakeProperty("color", &Graphic::GetColor, &Graphic::SetColor))
        .AddField(MakeProperty("material", &Graphic::GetMaterial, &Graphic::SetMaterial))
        .AddField(MakeField("raycastTarget", &Graphic::raycastTarget_));
    return info;
  }();
  return type;
}

void Graphic::SetColor(Color color) {
  color_ = color;
  SetVerticesDirty();
}

void Graphic::SetMaterial(Ref<Material> material) {
  material_ = std::move(material);
  SetMaterialDirty();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // std::clamp would let a NaN through, so it becomes 0 here.
  const float target = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
  // Written as a negation so that a NaN duration also lands at once. OnTick relies on this when it
  // divides by fadeDuration_.
  if (!(duration > 0.0f) || !IsActiveAndEnabled()) {
    fading_ = false;
    fadeAlpha_ = target;
    SetVerticesDirty();
    return;
  }
  fading_ = true;
  // Starting from the present alpha avoids a jump: a fade from 1 to 0 that is replaced at 0.4 goes
  // on from 0.4.
  fadeFrom_ = fadeAlpha_;
  fadeTo_ = target;
  fadeDuration_ = duration;
  fadeUnscaled_ = ignoreTimeScale;
  fadeStart_ = FadeClock(ignoreTimeScale);
}

void Graphic::OnTick() {
  if (!fading_) return;
  // The subtraction is done in double and only the small difference is narrowed, which keeps
  // precision when the clock is large.
  const auto elapsed = static_cast<float>(FadeClock(fadeUnscaled_) - fadeStart_);
  const float t = std::clamp(elapsed / fadeDuration_, 0.0f, 1.0f);
  // From 1 to 0 over 2 seconds, 0.5 seconds in, t is 0.25 and the alpha 0.75.
  fadeAlpha_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
  if (t >= 1.0f) {
    // Set outright, since the interpolation may miss the target by a rounding error.
    fadeAlpha_ = fadeTo_;
    fading_ = false;
  }
  SetVerticesDirty();
}

Color Graphic::GetDrawnColor() const {
  Color drawn = color_;
  const SceneObject* object = GetSceneObject();
  drawn.a *= fadeAlpha_ * (object ? CanvasGroup::GroupAlphaOf(*object) : 1.0f);
  return drawn;
}

void Graphic::SetAllDirty() {
  // All three marks share one flag, so a material change also leads to a full mesh rebuild.
  dirty_ = true;
}

void Graphic::SetVerticesDirty() {
  dirty_ = true;
}

void Graphic::SetMaterialDirty() {
  dirty_ = true;
}

void Graphic::OnEnable() {
  SetAllDirty();
}

void Graphic::Rebuild() {
  mesh_.Clear();
  OnPopulateMesh(mesh_);
  if (const SceneObject* object = GetSceneObject()) {
    // Effects run in component order, each working on what the one before it left.
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
      auto* effect = dynamic_cast<MeshEffect*>(object->ComponentAt(i));
      if (effect && effect->RunsOnRebuild()) effect->ModifyMesh(mesh_);
    }
  }
  dirty_ = false;
}

Texture* Graphic::GetMainTexture() const {
  return Texture2D::WhiteTexture();
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const Rect r = rect->GetRect();
  // The vertices carry the plain colour; fade and group alpha enter only in GetDrawnColor.
  const Color32 color = color_;
  const UIVertex quad[4] = {
      UIVertex::Make({r.x, r.y, 0.0f}, color, {0.0f, 0.0f}),
      UIVertex::Make({r.x, r.y + r.height, 0.0f}, color, {0.0f, 1.0f}),
      UIVertex::Make({r.x + r.width, r.y + r.height, 0.0f}, color, {1.0f, 1.0f}),
      UIVertex::Make({r.x + r.width, r.y, 0.0f}, color, {1.0f, 0.0f}),
  };
  mesh.AddUIVertexQuad(quad);
}

RectTransform* Graphic::GetRectTransform() const {
  const SceneObject* object = GetSceneObject();
  return object ? object->GetComponent<RectTransform>() : nullptr;
}

Canvas* Graphic::GetCanvas() const {
  return Canvas::FindCanvasOf(*this);
}

bool Graphic::CanBeHit() const {
  const SceneObject* object = GetSceneObject();
  // The object test must stay ahead of BlocksRaycastsOf, which dereferences the pointer.
  return raycastTarget_ && IsActiveAndEnabled() && object && GetRectTransform() && GetCanvas() &&
         CanvasGroup::BlocksRaycastsOf(*object);
}

Rect Graphic::GetScreenRect() const {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return {};
  const Canvas* canvas = GetCanvas();
  return rect->GetScreenRect(canvas ? canvas->GetEventCamera() : nullptr);
}

bool Graphic::ContainsScreenPoint(const Vector2& screenPoint) const {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return false;
  const Canvas* canvas = GetCanvas();
  return rect->ContainsScreenPoint(screenPoint, canvas ? canvas->GetEventCamera() : nullptr);
}

}  // namespace engine::ui
