#include "platform/ui/UiTypes.h"

#include "platform/engine/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace engine::ui {

void RegisterUiTypes() {
  TypeRegistry::Add(Button::StaticType());
  TypeRegistry::Add(Image::StaticType());
  TypeRegistry::Add(RectTransform::StaticType());
  TypeRegistry::Add(Slider::StaticType());
  TypeRegistry::Add(Text::StaticType());
}

}  // namespace engine::ui
