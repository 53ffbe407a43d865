#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/video/VideoPlayer.h"

namespace engine::video {

// The interface graphic that shows a video player's pictures: a graphic (its colour, alpha
// included, is what fades) and the player it shows. Headless nothing is drawn.
// Scene fields: those of a graphic, and "player" (a video player).
class VideoDisplay : public ui::Graphic {
  ENGINE_COMPONENT(VideoDisplay)

 public:
  // None when no player is set or it was destroyed.
  VideoPlayer* GetPlayer() const { return player_.Get(); }
  void SetPlayer(VideoPlayer* player) { player_ = Ref<VideoPlayer>(player); }

 private:
  Ref<VideoPlayer> player_;
};

}  // namespace engine::video
