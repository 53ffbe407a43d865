/*
 * Holds the texture and UV rectangle and marks the graphic dirty when either is set. Both scene
 * fields are bound through the setters, so a value assigned by way of the type info marks it too.
 */
#include "platform/ui/RawImage.h"

#include <cmath>
#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

const TypeInfo& RawImage::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("RawImage", &Graphic::StaticType(), [] { return std::make_unique<RawImage>(); });
    info.AddField(MakeProperty("texture", &RawImage::GetTexture, &RawImage::SetTexture))
        .AddField(MakeProperty("uvRect", &RawImage::GetUvRect, &RawImage::SetUvRect));
    return info;
  }();
  return type;
}

void RawImage::SetTexture(Ref<Texture> texture) {
  texture_ = std::move(texture);
  SetAllDirty();
}

void RawImage::SetUvRect(Rect uvRect) {
  uvRect_ = uvRect;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  const Texture* texture = texture_.Get();
  RectTransform* rect = GetRectTransform();
  if (!texture || !rect) return;
  // Closing the anchors first removes the parent's share of the size, so the size delta is the
  // full size. A 256 by 128 texture with a UV rectangle 0.5 wide and 1 high gives 128 by 128.
  rect->SetAnchorMax(rect->GetAnchorMin());
  rect->SetSizeDelta({std::round(static_cast<float>(texture->GetWidth()) * uvRect_.width),
                      std::round(static_cast<float>(texture->GetHeight()) * uvRect_.height)});
  SetAllDirty();
}

}  // namespace engine::ui
