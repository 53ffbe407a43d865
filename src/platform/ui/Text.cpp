#include "platform/ui/Text.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

const TypeInfo& Text::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Text", &Behaviour::StaticType(), [] { return std::make_unique<Text>(); });
    info.AddField(MakeProperty("text", &Text::GetText, &Text::SetText))
        .AddField(MakeProperty("font", &Text::GetFont, &Text::SetFont));
    return info;
  }();
  return type;
}

}  // namespace engine::ui
