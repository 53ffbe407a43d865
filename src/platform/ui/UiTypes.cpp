#include "platform/ui/UiTypes.h"

#include "platform/engine/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

void RegisterUiTypes() {
  TypeRegistry::Add(Image::StaticType());
  TypeRegistry::Add(RectTransform::StaticType());
}

}  // namespace engine::ui
