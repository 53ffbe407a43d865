/*
 * Builds the world text's type description on the first StaticType call and returns the same
 * object afterwards. The strings given to MakeField are the keys used in scenes, so they must stay
 * as they are even if a member is renamed.
 */
#include "platform/text/DistanceFieldWorldText.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine::text {

const TypeInfo& DistanceFieldWorldText::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("DistanceFieldWorldText", &Behaviour::StaticType(),
                  [] { return std::make_unique<DistanceFieldWorldText>(); });
    info.AddField(MakeField("font", &DistanceFieldWorldText::font_))
        .AddField(MakeField("text", &DistanceFieldWorldText::text_))
        .AddField(MakeField("fontSize", &DistanceFieldWorldText::fontSize_))
        .AddField(MakeField("color", &DistanceFieldWorldText::color_));
    return info;
  }();
  return type;
}

}  // namespace engine::text
