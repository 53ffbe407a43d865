/*
 * Gives video events and errors their printable names and registers the video component types.
 */
#include "platform/video/VideoTypes.h"

#include <array>

#include "platform/engine/core/TypeRegistry.h"
#include "platform/video/VideoDisplay.h"
#include "platform/video/VideoPlayer.h"

namespace engine::video {

const char* VideoEventTypeName(VideoEventType type) {
  // Names are found by position, so their order must follow the values of VideoEventType, and a
  // new event needs a name here and a higher kVideoEventTypeCount.
  static constexpr std::array<const char*, kVideoEventTypeCount> kNames = {
      "MetaDataReady",   "ReadyToPlay",       "Started",
      "FirstFrameReady", "FinishedPlaying",   "Closing",
      "Error",           "SubtitleChange",    "Stalled",
      "Unstalled",       "ResolutionChanged", "StartedSeeking",
      "FinishedSeeking", "StartedBuffering",  "FinishedBuffering"};
  const auto value = static_cast<int32_t>(type);
  if (value < 0 || value >= kVideoEventTypeCount) return nullptr;
  return kNames[static_cast<size_t>(value)];
}

const char* VideoErrorName(VideoError error) {
  // The values are spread out (0, 100, 200), so a switch serves where a table would be mostly
  // gaps.
  switch (error) {
    case VideoError::None:
      return "None";
    case VideoError::LoadFailed:
      return "LoadFailed";
    case VideoError::DecodeFailed:
      return "DecodeFailed";
  }
  // Reached only by a number cast to VideoError that matches no enumerator.
  return nullptr;
}

void RegisterVideoTypes() {
  TypeRegistry::Add(VideoPlayer::StaticType());
  TypeRegistry::Add(VideoDisplay::StaticType());
}

}  // namespace engine::video
