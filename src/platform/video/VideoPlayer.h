#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/event/Event.h"
#include "platform/video/VideoHeader.h"
#include "platform/video/VideoTypes.h"

namespace engine::video {

class VideoPlayer;

// One report of a player to its listeners.
struct VideoPlayerEvent {
  VideoPlayer* player = nullptr;
  VideoEventType type = VideoEventType::MetaDataReady;
  VideoError error = VideoError::None;
};

// The sound of a player's media: its volume (0..1, data only: nothing is heard) and whether
// the media can play (from its ReadyToPlay on, until it is closed).
class VideoSoundControl {
 public:
  float GetVolume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  bool CanPlay() const { return canPlay_; }

 private:
  friend class VideoPlayer;
  float volume_ = 1.0f;
  bool canPlay_ = false;
};

// What a player knows of its media once it has reported MetaDataReady; zeros and false before.
class VideoMediaInfo {
 public:
  int32_t GetVideoWidth() const { return header_.width; }
  int32_t GetVideoHeight() const { return header_.height; }
  int64_t GetDurationMs() const { return header_.durationMs; }
  bool HasAudio() const { return header_.hasAudio; }
  bool HasVideo() const { return header_.hasVideo; }

 private:
  friend class VideoPlayer;
  VideoHeader header_{0, 0, 0, 30.0, false, false};
};

// The pictures a player has made of its media since it started.
class VideoTextureProducer {
 public:
  int64_t GetTextureFrameCount() const { return frames_; }

 private:
  friend class VideoPlayer;
  int64_t frames_ = 0;
};

// The headless video player: it opens a headless video file (a text header, docs/formats.md)
// and plays it by the real clock, reporting each step to its listeners. Nothing is decoded or
// drawn; the sound control, the media information and the texture producer are parts of the
// player that live as long as it does.
//
// Opening reads the file at once; a missing or unreadable file fails the open (a warning line,
// false). The player's next tick reports the media: MetaDataReady (the information filled in),
// then ReadyToPlay (the media can play), then, when the open asked to start, Started. From
// the tick after that the texture producer counts the pictures a media with video has made by
// the real time since the start (one at once, then one per 1 / rate seconds, up to its total),
// reporting FirstFrameReady with the first; the first tick at or past the media's duration
// reports FinishedPlaying. A file whose header cannot be read opens, then reports Error with
// LoadFailed at that tick (with a warning line naming the fault) and nothing more. Opening
// again closes the open media first (Closing). A listener may destroy the player; the rest of
// that tick is then skipped.
//
// Scene fields: "autoStart" (bool, true).
class VideoPlayer : public Behaviour {
  ENGINE_COMPONENT(VideoPlayer)

 public:
  using Listener = Event<VideoPlayerEvent>::Listener;

  // A run-time listener of every report; the id removes it.
  int AddListener(Listener listener) { return events_.AddListener(std::move(listener)); }
  bool RemoveListener(int id) { return events_.RemoveListener(id); }

  // Whether the player's own configuration starts what it opens.
  bool GetAutoStart() const { return autoStart_; }
  void SetAutoStart(bool start) { autoStart_ = start; }

  // Opens `path` looked up by `location`, to start once ready when `autoStart` is set.
  // False, with a warning line, when there is no file to read there.
  bool OpenVideoFromFile(VideoLocation location, const std::string& path, bool autoStart);
  // The file the last successful open read; empty before.
  const std::string& GetFullPath() const { return fullPath_; }
  // Whether a media is open (from a successful open until the next).
  bool IsOpen() const { return open_; }
  bool IsPlaying() const { return playing_; }
  bool IsFinished() const { return finished_; }

  VideoSoundControl* Control() { return &control_; }
  VideoMediaInfo* Info() { return &info_; }
  VideoTextureProducer* TextureProducer() { return &producer_; }

  // Reports `type` with `error` to the listeners now, as the player itself would: for tests,
  // which raise the events a headless file never makes (stalls, seeks, decoding errors).
  void RaiseEvent(VideoEventType type, VideoError error = VideoError::None);

 protected:
  void OnTick() override;

 private:
  // False when a listener destroyed the player.
  bool Report(VideoEventType type, VideoError error = VideoError::None);
  // Takes the header the open read; false when a listener destroyed the player.
  bool ReportOpened();
  // Counts the pictures and sees the end; false when a listener destroyed the player.
  bool Advance();

  Event<VideoPlayerEvent> events_;
  VideoSoundControl control_;
  VideoMediaInfo info_;
  VideoTextureProducer producer_;
  bool autoStart_ = true;
  std::string fullPath_;
  // What the open read, reported at the next tick; none when the header could not be read.
  std::optional<VideoHeader> pending_;
  std::string pendingError_;
  bool pendingOpen_ = false;
  bool startWhenReady_ = false;
  bool open_ = false;
  bool playing_ = false;
  bool finished_ = false;
  double startedAt_ = 0.0;
};

}  // namespace engine::video
