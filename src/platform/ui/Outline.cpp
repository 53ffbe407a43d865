#include "platform/ui/Outline.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

const TypeInfo& Outline::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Outline", &Behaviour::StaticType(), [] { return std::make_unique<Outline>(); });
    info.AddField(MakeField("effectColor", &Outline::effectColor_))
        .AddField(MakeField("effectDistance", &Outline::effectDistance_))
        .AddField(MakeField("useGraphicAlpha", &Outline::useGraphicAlpha_));
    return info;
  }();
  return type;
}

}  // namespace engine::ui
