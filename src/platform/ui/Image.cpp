#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

const TypeInfo& Image::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Image", &Graphic::StaticType(), [] { return std::make_unique<Image>(); });
    info.AddField(MakeProperty("sprite", &Image::GetSprite, &Image::SetSprite))
        .AddField(MakeProperty("overrideSprite", &Image::GetOverrideSprite,
                               &Image::SetOverrideSprite))
        .AddField(MakeProperty("type", &Image::GetImageType, &Image::SetImageType))
        .AddField(MakeProperty("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod))
        .AddField(MakeProperty("fillAmount", &Image::GetFillAmount, &Image::SetFillAmount))
        .AddField(MakeField("fillOrigin", &Image::fillOrigin_))
        .AddField(MakeField("fillClockwise", &Image::fillClockwise_))
        .AddField(MakeField("preserveAspect", &Image::preserveAspect_))
        .AddField(MakeField("alphaHitTestMinimumThreshold", &Image::alphaHitThreshold_));
    return info;
  }();
  return type;
}

void Image::SetSprite(Ref<Sprite> sprite) {
  sprite_ = std::move(sprite);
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
  const int number = static_cast<int>(type);
  if (number < 0 || number > static_cast<int>(ImageType::Filled)) {
    Debug::LogWarning("Image: there is no image type " + std::to_string(number) + " (on '" +
                      GetName() + "')");
    return;
  }
  type_ = type;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  const int number = static_cast<int>(method);
  if (number < 0 || number > static_cast<int>(FillMethod::Radial360)) {
    Debug::LogWarning("Image: there is no fill method " + std::to_string(number) + " (on '" +
                      GetName() + "')");
    return;
  }
  fillMethod_ = method;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  SetVerticesDirty();
}

float Image::GetPixelsPerUnit() const {
  const Sprite* sprite = GetActiveSprite();
  const float spritePixels = sprite ? sprite->GetPixelsPerUnit() : 100.0f;
  const Canvas* canvas = GetCanvas();
  const float reference = canvas ? canvas->GetReferencePixelsPerUnit() : 100.0f;
  return reference > 0.0f ? spritePixels / reference : spritePixels / 100.0f;
}

float Image::GetPreferredWidth() const {
  const Sprite* sprite = GetActiveSprite();
  if (!sprite || !(GetPixelsPerUnit() > 0.0f)) return 0.0f;
  if (type_ == ImageType::Sliced || type_ == ImageType::Tiled) {
    const Vector4& border = sprite->GetBorder();
    return (border.x + border.z) / GetPixelsPerUnit();
  }
  return sprite->GetRect().width / GetPixelsPerUnit();
}

float Image::GetPreferredHeight() const {
  const Sprite* sprite = GetActiveSprite();
  if (!sprite || !(GetPixelsPerUnit() > 0.0f)) return 0.0f;
  if (type_ == ImageType::Sliced || type_ == ImageType::Tiled) {
    const Vector4& border = sprite->GetBorder();
    return (border.y + border.w) / GetPixelsPerUnit();
  }
  return sprite->GetRect().height / GetPixelsPerUnit();
}

void Image::SetNativeSize() {
  const Sprite* sprite = GetActiveSprite();
  RectTransform* rect = GetRectTransform();
  if (!sprite || !rect || !(GetPixelsPerUnit() > 0.0f)) return;
  rect->SetAnchorMax(rect->GetAnchorMin());
  rect->SetSizeDelta(
      {sprite->GetRect().width / GetPixelsPerUnit(), sprite->GetRect().height / GetPixelsPerUnit()});
  SetAllDirty();
}

}  // namespace engine::ui
