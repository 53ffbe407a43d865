#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::video {

// What a headless video file says about its media. The file is a small text header (its format
// is in docs/formats.md): a first line "orvessa-video 1", then one "key value" line each for
// "size <width> <height>", "duration <milliseconds>" (required), "rate <frames per second>",
// "audio yes|no" and "video yes|no".
struct VideoHeader {
  int32_t width = 0;
  int32_t height = 0;
  int64_t durationMs = 0;
  double frameRate = 30.0;
  bool hasAudio = false;
  bool hasVideo = true;

  // The pictures the whole media makes: none without video, else its duration times its rate
  // rounded up, at least one.
  int64_t FrameTotal() const;

  // The header of `text`; none, with the reason in `error`, when the text is not a header.
  static std::optional<VideoHeader> Parse(std::string_view text, std::string& error);
};

}  // namespace engine::video
