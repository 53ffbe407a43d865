#include "ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/Image.h"

namespace engine::ui {

void RegisterUiTypes() {
  TypeRegistry::Add(Image::StaticType());
}

}  // namespace engine::ui
