/*
 * Simulates playback with arithmetic on clip lengths: the main voice is a position that grows, and
 * a one-shot voice is a count of clip seconds that shrinks. CatchUp measures the real time since
 * lastUpdate_ and hands it to Advance, unless the source or the listener is paused. Play,
 * PlayOneShot, Pause and UnPause call it before they change state, so time already gone is charged
 * to the old state and not to the new one.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace engine {

namespace {

constexpr int kMinPriority = 0;
constexpr int kMaxPriority = 256;

double RealNow() {
  return ::engine::Time::RealtimeSinceStartupAsDouble();
}

}  // namespace

const TypeInfo& AudioSource::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("AudioSource", &Behaviour::StaticType(),
                  [] { return std::make_unique<AudioSource>(); });
    // Binding goes through the setters, so a value written by field is clamped just as one set
    // from code.
    info.AddField(MakeProperty("clip", &AudioSource::Clip, &AudioSource::SetClip))
        .AddField(MakeProperty("volume", &AudioSource::Volume, &AudioSource::SetVolume))
        .AddField(MakeProperty("pitch", &AudioSource::Pitch, &AudioSource::SetPitch))
        .AddField(MakeProperty("loop", &AudioSource::Loop, &AudioSource::SetLoop))
        .AddField(MakeProperty("mute", &AudioSource::Mute, &AudioSource::SetMute))
        .AddField(MakeProperty("priority", &AudioSource::Priority, &AudioSource::SetPriority))
        .AddField(
            MakeProperty("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake))
        .AddField(MakeProperty("spatialBlend", &AudioSource::SpatialBlend,
                               &AudioSource::SetSpatialBlend));
    return info;
  }();
  return type;
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  // Setting the same clip again leaves playback alone. One-shot voices run on through a change of
  // clip.
  if (clip.Get() != clip_.Get()) {
    playing_ = false;
    time_ = 0.0;
    delayRemaining_ = 0.0;
  }
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Mathf::Clamp01(volume);
}

void AudioSource::SetPriority(int priority) {
  priority_ = Mathf::Clamp(priority, kMinPriority, kMaxPriority);
}

void AudioSource::SetSpatialBlend(float blend) {
  spatialBlend_ = Mathf::Clamp01(blend);
}

void AudioSource::SetTime(float seconds) {
  const AudioClip* clip = clip_.Get();
  // On a 10 second clip, 12 becomes 10; a playing source then wraps or ends at its next advance.
  time_ =
      clip ? std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(clip->GetLength()))
           : 0.0;
}

bool AudioSource::IsPlaying() const {
  // Pausing makes this false although the voices are kept and VoiceCount still counts them.
  return !paused_ && (playing_ || !oneShotsLeft_.empty());
}

int AudioSource::VoiceCount() const {
  return (playing_ ? 1 : 0) + static_cast<int>(oneShotsLeft_.size());
}

void AudioSource::Play() {
  Play(0.0f);
}

void AudioSource::Play(float delaySeconds) {
  if (!CanPlay("Play", clip_.Get())) return;
  // Must come before paused_ is cleared, or a paused stretch would be played by the one-shots that
  // are still held.
  CatchUp();
  playing_ = true;
  paused_ = false;
  time_ = 0.0;
  delayRemaining_ = std::max(0.0, static_cast<double>(delaySeconds));
}

void AudioSource::PlayOneShot(AudioClip* clip, float /*volumeScale*/) {
  if (!CanPlay("PlayOneShot", clip)) return;
  CatchUp();
  // Only the length is kept, so the voice outlives its clip. A paused source stays paused, and the
  // new voice waits for UnPause.
  oneShotsLeft_.push_back(clip->GetLength());
}

void AudioSource::Pause() {
  CatchUp();
  paused_ = true;
}

void AudioSource::UnPause() {
  // Brings the clock up to date while still paused, so the paused stretch is not played.
  CatchUp();
  paused_ = false;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0.0;
  delayRemaining_ = 0.0;
  oneShotsLeft_.clear();
}

void AudioSource::OnEnable() {
  lastUpdate_ = RealNow();
  // The clip test keeps a source without one from logging CanPlay's warning whenever it is
  // enabled.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnTick() {
  CatchUp();
}

bool AudioSource::CanPlay(const char* what, const AudioClip* clip) const {
  if (!clip) {
    Debug::LogWarning(std::string("AudioSource.") + what + ": '" + GetName() +
                      "' has no audio clip to play");
    return false;
  }
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning(std::string("AudioSource.") + what + ": '" + GetName() +
                      "' cannot play while it is disabled or its object is inactive");
    return false;
  }
  return true;
}

void AudioSource::CatchUp() {
  const double now = RealNow();
  const double elapsed = std::max(0.0, now - lastUpdate_);
  // Moves on even while paused, which is what drops the paused time instead of saving it up.
  lastUpdate_ = now;
  if (paused_ || AudioListener::Paused()) return;
  Advance(elapsed);
}

void AudioSource::Advance(double seconds) {
  // A negative pitch still moves forward; at pitch 0 every voice stands still and none ends.
  const double speed = std::fabs(static_cast<double>(pitch_));
  for (double& left : oneShotsLeft_) left -= seconds * speed;
  oneShotsLeft_.erase(std::remove_if(oneShotsLeft_.begin(), oneShotsLeft_.end(),
                                     [](double left) { return left <= 0.0; }),
                      oneShotsLeft_.end());

  if (!playing_) return;
  const AudioClip* clip = clip_.Get();
  if (!clip) {  // the clip was destroyed under the source
    playing_ = false;
    time_ = 0.0;
    return;
  }
  double rest = seconds;
  // The delay is in real seconds, unscaled by pitch. With 0.5 left, a step of 0.8 and pitch 2, the
  // wait uses 0.5 and the remaining 0.3 moves the position by 0.6.
  if (delayRemaining_ > 0.0) {
    const double waited = std::min(rest, delayRemaining_);
    delayRemaining_ -= waited;
    rest -= waited;
    if (delayRemaining_ > 0.0) return;
  }
  time_ += rest * speed;
  const double length = clip->GetLength();
  if (time_ < length) return;
  if (loop_) {
    // The remainder keeps the overshoot: 9.5 plus 1 on a 10 second clip gives 0.5, and a step of
    // several laps works too. A zero length is handled apart because fmod by 0 yields NaN.
    time_ = length > 0.0 ? std::fmod(time_, length) : 0.0;
  } else {
    playing_ = false;
    time_ = 0.0;
  }
}

}  // namespace engine
