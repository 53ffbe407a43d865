#include "ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace engine::ui {

void RegisterUiTypes() {
  TypeRegistry::Add(Image::StaticType());
  TypeRegistry::Add(RectTransform::StaticType());
}

}  // namespace engine::ui
