/*
 * Registers the shadow's values as scene fields bound straight to the members, without checks; the
 * type info is built once, on the first call.
 */
#include "platform/ui/Shadow.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

const TypeInfo& Shadow::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Shadow", &Behaviour::StaticType(), [] { return std::make_unique<Shadow>(); });
    info.AddField(MakeField("effectColor", &Shadow::effectColor_))
        .AddField(MakeField("effectDistance", &Shadow::effectDistance_))
        .AddField(MakeField("useGraphicAlpha", &Shadow::useGraphicAlpha_));
    return info;
  }();
  return type;
}

}  // namespace engine::ui
