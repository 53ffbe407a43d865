/*
 * Plays a headless video by the clock, as a small state machine driven by OnTick. An open only
 * reads and parses the file and leaves the result pending; the next tick reports it, and later
 * ticks count pictures until the duration has passed. Listeners run inside these steps and may
 * destroy the player, so a false from Report means returning at once without touching a member.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace engine::video {

namespace {

std::string VideoFolder(VideoLocation location) {
  switch (location) {
    case VideoLocation::StreamingAssets:
      return Application::StreamingAssetsPath();
    case VideoLocation::PersistentData:
      return Application::PersistentDataPath();
    case VideoLocation::DataFolder:
      return Application::DataPath();
    // An empty folder tells OpenVideoFromFile to use the path unchanged.
    case VideoLocation::AbsolutePath:
      return {};
  }
  return {};
}

}  // namespace

void VideoSoundControl::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

const TypeInfo& VideoPlayer::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("VideoPlayer", &Behaviour::StaticType(),
                  [] { return std::make_unique<VideoPlayer>(); });
    info.AddField(MakeField("autoStart", &VideoPlayer::autoStart_));
    return info;
  }();
  return type;
}

bool VideoPlayer::OpenVideoFromFile(VideoLocation location, const std::string& path,
                                    bool autoStart) {
  const std::string folder = VideoFolder(location);
  const std::string full =
      folder.empty() ? path : (std::filesystem::path(folder) / path).lexically_normal().string();
  std::error_code error;
  std::ifstream file;
  // The error_code form reports a failed lookup as false instead of throwing, and the check keeps
  // a directory from being opened as a file.
  if (std::filesystem::is_regular_file(full, error)) file.open(full, std::ios::binary);
  if (!file.is_open()) {
    Debug::LogWarning("VideoPlayer: no video file to open at " + full);
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // Closing goes out before the reset below, so listeners can still read the old media's
  // information. A failed open has returned earlier and leaves the current media as it was.
  if (open_ && !Report(VideoEventType::Closing)) return false;
  // The media before this one is gone, whatever it had got to.
  info_.header_ = VideoHeader{0, 0, 0, 30.0, false, false};
  producer_.frames_ = 0;
  control_.canPlay_ = false;
  playing_ = false;
  finished_ = false;
  fullPath_ = full;
  pendingError_.clear();
  // A bad header leaves pending_ empty but the open still succeeds; the next tick reports the
  // error.
  pending_ = VideoHeader::Parse(text, pendingError_);
  pendingOpen_ = true;
  startWhenReady_ = autoStart;
  open_ = true;
  return true;
}

void VideoPlayer::RaiseEvent(VideoEventType type, VideoError error) {
  Report(type, error);
}

bool VideoPlayer::Report(VideoEventType type, VideoError error) {
  // The Ref is a local, so it can still be tested after a listener has destroyed the player, when
  // it reads as none.
  const Ref<VideoPlayer> self(this);
  events_.Invoke(VideoPlayerEvent{this, type, error});
  return static_cast<bool>(self);
}

void VideoPlayer::OnTick() {
  if (pendingOpen_) {
    pendingOpen_ = false;
    ReportOpened();
    // Counting waits for the next tick, even when this one reported Started.
    return;
  }
  if (playing_) Advance();
}

bool VideoPlayer::ReportOpened() {
  if (!pending_) {
    Debug::LogWarning("VideoPlayer: " + fullPath_ + " is not a headless video, " + pendingError_);
    return Report(VideoEventType::Error, VideoError::LoadFailed);
  }
  info_.header_ = *pending_;
  if (!Report(VideoEventType::MetaDataReady)) return false;
  // Set before the report, so a listener of ReadyToPlay already finds CanPlay() true.
  control_.canPlay_ = true;
  if (!Report(VideoEventType::ReadyToPlay)) return false;
  if (!startWhenReady_) return true;
  playing_ = true;
  startedAt_ = Time::RealtimeSinceStartupAsDouble();
  return Report(VideoEventType::Started);
}

bool VideoPlayer::Advance() {
  const double elapsed = Time::RealtimeSinceStartupAsDouble() - startedAt_;
  const VideoHeader& media = info_.header_;
  const int64_t total = media.FrameTotal();
  if (total > 0) {
    const int64_t before = producer_.frames_;
    // The first picture is there at once: at 30 a second, 0.11 s gives floor(3.3) + 1 = 4. The
    // clamp keeps the count from falling or passing the total.
    const auto made = static_cast<int64_t>(std::floor(elapsed * media.frameRate)) + 1;
    producer_.frames_ = std::clamp<int64_t>(made, before, total);
    // Reported once for a media, even if a late tick counts several pictures together.
    if (before == 0 && !Report(VideoEventType::FirstFrameReady)) return false;
  }
  // Time alone decides the end, so a media without video finishes too: 2500 ms ends at the first
  // tick from 2.5 s on.
  if (elapsed * 1000.0 < static_cast<double>(media.durationMs)) return true;
  producer_.frames_ = total;
  playing_ = false;
  finished_ = true;
  return Report(VideoEventType::FinishedPlaying);
}

}  // namespace engine::video
