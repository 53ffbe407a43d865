/*
 * Describes the video display to the type system as a kind of Graphic, with a factory and its one
 * scene field of its own.
 */
#include "platform/video/VideoDisplay.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine::video {

const TypeInfo& VideoDisplay::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("VideoDisplay", &ui::Graphic::StaticType(),
                  [] { return std::make_unique<VideoDisplay>(); });
    info.AddField(MakeField("player", &VideoDisplay::player_));
    return info;
  }();
  return type;
}

}  // namespace engine::video
