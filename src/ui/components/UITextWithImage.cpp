/*
 * Describes the icon-and-label component to the engine: its base type, its factory and its two
 * reference fields.
 */
#include "ui/components/UITextWithImage.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UITextWithImage::StaticType() {
  // Built once, on the first call; later calls return the same object.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UITextWithImage", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UITextWithImage>(); });
    info.AddField(engine::MakeField("image", &UITextWithImage::image));
    info.AddField(engine::MakeField("text", &UITextWithImage::text));
    return info;
  }();
  return type;
}

}  // namespace orvessa
