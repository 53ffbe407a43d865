/*
 * Describes the label to the engine: its base type, a factory, and the serialised names bound to
 * its private members. The description is built on the first StaticType call and reused after
 * that.
 */
#include "platform/text/DistanceFieldText.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine::text {

const TypeInfo& DistanceFieldText::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("DistanceFieldText", &Behaviour::StaticType(),
                  [] { return std::make_unique<DistanceFieldText>(); });
    info.AddField(MakeField("font", &DistanceFieldText::font_))
        .AddField(MakeField("text", &DistanceFieldText::text_))
        .AddField(MakeField("color", &DistanceFieldText::color_));
    return info;
  }();
  return type;
}

}  // namespace engine::text
