#pragma once

#include <cstdint>

namespace engine::video {

// What a video player reports to its listeners, in value order.
enum class VideoEventType : int32_t {
  MetaDataReady = 0,
  ReadyToPlay = 1,
  Started = 2,
  FirstFrameReady = 3,
  FinishedPlaying = 4,
  Closing = 5,
  Error = 6,
  SubtitleChange = 7,
  Stalled = 8,
  Unstalled = 9,
  ResolutionChanged = 10,
  StartedSeeking = 11,
  FinishedSeeking = 12,
  StartedBuffering = 13,
  FinishedBuffering = 14,
};
inline constexpr int32_t kVideoEventTypeCount = 15;

// The error an event carries; None for every event but Error.
enum class VideoError : int32_t {
  None = 0,
  LoadFailed = 100,
  DecodeFailed = 200,
};

// Where a video's path is looked up.
enum class VideoLocation : int32_t {
  StreamingAssets = 0,  // relative to the application's streaming-assets folder
  PersistentData = 1,   // relative to the persistent-data folder
  DataFolder = 2,       // relative to the application's data folder
  AbsolutePath = 3,     // the path as it is
};

// The type's name ("FinishedPlaying"); null for a value outside the table.
const char* VideoEventTypeName(VideoEventType type);
// The error's name ("LoadFailed"); null for a value outside the table.
const char* VideoErrorName(VideoError error);

// Adds the video player and its display to the engine's type registry.
void RegisterVideoTypes();

}  // namespace engine::video
