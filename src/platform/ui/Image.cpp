/*
 * Shows a sprite over the graphic's rectangle and reports the size that sprite asks for. The size,
 * texture and mesh code all read GetActiveSprite, so an override sprite replaces the image's own
 * in each of them without erasing it. An image that wakes without a sprite but with an atlas tag
 * and a sprite name requests the atlas, and the answer comes back through SetSprite, which marks
 * the graphic for a rebuild.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/render/AtlasRequests.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EnumCheck.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

const TypeInfo& Image::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Image", &Graphic::StaticType(), [] { return std::make_unique<Image>(); });
    info.AddField(MakeProperty("sprite", &Image::GetSprite, &Image::SetSprite))
        .AddField(
            MakeProperty("overrideSprite", &Image::GetOverrideSprite, &Image::SetOverrideSprite))
        .AddField(MakeProperty("type", &Image::GetImageType, &Image::SetImageType))
        .AddField(MakeProperty("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod))
        .AddField(MakeProperty("fillAmount", &Image::GetFillAmount, &Image::SetFillAmount))
        .AddField(MakeField("fillOrigin", &Image::fillOrigin_))
        .AddField(MakeField("fillClockwise", &Image::fillClockwise_))
        .AddField(MakeField("preserveAspect", &Image::preserveAspect_))
        .AddField(MakeField("alphaHitTestMinimumThreshold", &Image::alphaHitThreshold_))
        .AddField(MakeField("spriteAtlasTag", &Image::spriteAtlasTag_))
        .AddField(MakeField("spriteName", &Image::spriteName_));
    return info;
  }();
  return type;
}

void Image::OnWake() {
  Graphic::OnWake();
  // A sprite that is already set wins over the atlas names, and a request needs both names.
  if (!sprite_ && !spriteAtlasTag_.empty() && !spriteName_.empty()) RequestAtlasSprite();
}

void Image::RequestAtlasSprite() {
  // The callback holds a Ref instead of `this`, as the image may be destroyed before the atlas
  // arrives. The name is copied for the same reason and stays the one requested.
  const Ref<Image> self(this);
  const std::string name = spriteName_;
  AtlasRequests::Request(spriteAtlasTag_, [self, name](SpriteAtlas* atlas) {
    Image* image = self.Get();
    // A sprite set while the atlas was on its way stays: it was chosen later.
    if (!image || !atlas || image->sprite_) return;
    Sprite* sprite = atlas->GetSprite(name);
    if (!sprite) {
      Debug::LogWarning("Image: the atlas '" + atlas->GetTag() + "' has no sprite '" + name + "'");
      return;
    }
    image->SetSprite(Ref<Sprite>(sprite));
  });
}

void Image::SetSprite(Ref<Sprite> sprite) {
  sprite_ = std::move(sprite);
  // A new sprite can change the texture as well as the texture coordinates, so everything is
  // marked.
  SetAllDirty();
}

void Image::SetOverrideSprite(Ref<Sprite> sprite) {
  overrideSprite_ = std::move(sprite);
  SetAllDirty();
}

Sprite* Image::GetActiveSprite() const {
  return overrideSprite_ ? overrideSprite_.Get() : sprite_.Get();
}

void Image::SetImageType(ImageType type) {
  // A refused value keeps the old type and leaves the dirty flag alone.
  if (!IsKnownValue(type, ImageType::Filled, "Image", "image type", GetName())) return;
  type_ = type;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  if (!IsKnownValue(method, FillMethod::Radial360, "Image", "fill method", GetName())) return;
  fillMethod_ = method;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // NaN becomes 0, since std::clamp would pass it on; 1.4 becomes 1.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  SetVerticesDirty();
}

float Image::GetPixelsPerUnit() const {
  const Sprite* sprite = GetActiveSprite();
  const float spritePixels = sprite ? sprite->GetPixelsPerUnit() : 100.0f;
  const Canvas* canvas = GetCanvas();
  const float reference = canvas ? canvas->GetReferencePixelsPerUnit() : 100.0f;
  // Sprite pixels per canvas unit: a sprite at 200 under a canvas reference of 100 gives 2, so 300
  // pixels take up 150 units. A reference of 0 or less falls back to 100, the value also used
  // without a canvas.
  return reference > 0.0f ? spritePixels / reference : spritePixels / 100.0f;
}

std::optional<Vector2> Image::SpriteSize(bool bordersOnly) const {
  const Sprite* sprite = GetActiveSprite();
  const float pixelsPerUnit = GetPixelsPerUnit();
  // Rejects a zero, negative or NaN ratio before the divisions below; having no size is kept
  // distinct from a size of zero.
  if (!sprite || !(pixelsPerUnit > 0.0f)) return std::nullopt;
  if (bordersOnly) {
    const Vector4& border = sprite->GetBorder();
    // x and z are added for the width, y and w for the height: borders of 12 and 8 at a ratio of 1
    // give 20.
    return Vector2(border.x + border.z, border.y + border.w) / pixelsPerUnit;
  }
  return sprite->GetRect().Size() / pixelsPerUnit;
}

float Image::GetPreferredWidth() const {
  // Sliced and tiled images ask only for their borders, as their middle can shrink or repeat;
  // other types ask for the whole sprite. With no size to give, the answer is 0.
  return SpriteSize(type_ == ImageType::Sliced || type_ == ImageType::Tiled)
      .value_or(Vector2::Zero())
      .x;
}

float Image::GetPreferredHeight() const {
  return SpriteSize(type_ == ImageType::Sliced || type_ == ImageType::Tiled)
      .value_or(Vector2::Zero())
      .y;
}

void Image::SetNativeSize() {
  // Passing false takes the whole sprite even for sliced and tiled images, unlike the preferred
  // sizes.
  const std::optional<Vector2> size = SpriteSize(false);
  RectTransform* rect = GetRectTransform();
  if (!size || !rect) return;
  // The anchors are brought together first, because the size delta is the full size only when they
  // coincide; between spread anchors it is added to the distance they span.
  rect->SetAnchorMax(rect->GetAnchorMin());
  rect->SetSizeDelta(*size);
  SetAllDirty();
}

Texture* Image::GetMainTexture() const {
  const Sprite* sprite = GetActiveSprite();
  Texture2D* texture = sprite ? sprite->GetTexture() : nullptr;
  // Without a sprite texture the base's white one is used, so the image appears as a plain
  // rectangle in its colour.
  return texture ? texture : Graphic::GetMainTexture();
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const Rect r = rect->GetRect();
  const Sprite* sprite = GetActiveSprite();
  // x and y are the texture coordinates of the bottom-left corner, z and w those of the top-right;
  // without a sprite the whole texture is spread over the quad.
  const Vector4 uv = sprite ? sprite->GetOuterUV() : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
  const Color32 color = GetColor();
  const UIVertex quad[4] = {
      UIVertex::Make({r.x, r.y, 0.0f}, color, {uv.x, uv.y}),
      UIVertex::Make({r.x, r.y + r.height, 0.0f}, color, {uv.x, uv.w}),
      UIVertex::Make({r.x + r.width, r.y + r.height, 0.0f}, color, {uv.z, uv.w}),
      UIVertex::Make({r.x + r.width, r.y, 0.0f}, color, {uv.z, uv.y}),
  };
  mesh.AddUIVertexQuad(quad);
}

}  // namespace engine::ui
