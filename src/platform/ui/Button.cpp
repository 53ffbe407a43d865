#include "platform/ui/Button.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

const TypeInfo& Button::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Button", &Behaviour::StaticType(), [] { return std::make_unique<Button>(); });
    info.AddField(MakeField("onClick", &Button::onClick_));
    return info;
  }();
  return type;
}

}  // namespace engine::ui
