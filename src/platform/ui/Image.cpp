#include "platform/ui/Image.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

const TypeInfo& Image::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Image", &Behaviour::StaticType(), [] { return std::make_unique<Image>(); });
    info.AddField(MakeProperty("color", &Image::GetColor, &Image::SetColor))
        .AddField(MakeProperty("sprite", &Image::GetSprite, &Image::SetSprite))
        .AddField(MakeProperty("material", &Image::GetMaterial, &Image::SetMaterial));
    return info;
  }();
  return type;
}

}  // namespace engine::ui
