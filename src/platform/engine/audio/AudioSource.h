#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/AudioClip.h"

namespace engine {

// A sound player as data: which clip, how loud, whether it plays and how far it has got.
// Nothing is heard; the play position follows real time so code that waits for a sound to
// end sees it end when it would have.
//
// Timing: while playing and not paused, the position advances by the real time (the clock
// behind RealtimeSinceStartup) that passed since the previous tick times |pitch|. Real time
// rather than the frame delta, because sound runs by the wall clock: a capped long frame or a
// fixed frame delta does not slow it down. The position is brought up to date in the
// component's tick (and right before Pause and UnPause), so a non-looping source reports
// IsPlaying false from the first tick at or after its clip length; a looping one wraps its
// position instead. While AudioListener::Paused() is set the position holds still.
//
// A source plays only while it is enabled on an object active in its hierarchy: disabling it
// or deactivating its object stops it (position back to 0), and Play on such a source is
// refused with a warning. With playOnAwake set, enabling the source plays its clip.
class AudioSource : public Behaviour {
  ENGINE_COMPONENT(AudioSource)

 public:
  static constexpr int DefaultPriority = 128;

  // None once the clip is destroyed.
  const Ref<AudioClip>& Clip() const { return clip_; }
  // A new clip stops the current one.
  void SetClip(Ref<AudioClip> clip);

  // 0..1, clamped.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // Speed of playback; the position advances by |pitch| seconds per real second.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  // 0 (most important) .. 256, clamped.
  int Priority() const { return priority_; }
  void SetPriority(int priority);
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  // 0 (flat) .. 1 (fully positional), clamped.
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);

  // Seconds into the clip of the main voice.
  float Time() const { return static_cast<float>(time_); }
  // Clamped to [0, clip length]; 0 without a clip.
  void SetTime(float seconds);

  // True while the main voice or a one-shot voice plays and the source is not paused. A
  // delayed Play counts as playing from the call on.
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  // The main voice (when playing) plus the one-shot voices still sounding.
  int VoiceCount() const;

  // Plays the clip from the start (restarting it when it already plays). Without a clip, or
  // on a disabled or inactive source, logs a warning and does nothing.
  void Play();
  // The same after `delaySeconds` of real time; the position stays 0 until then.
  void Play(float delaySeconds);
  // An extra voice for `clip` that ends by itself after the clip's length; Stop ends it too.
  // The volume scale is data only.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
  // Holds every voice where it is; UnPause goes on from there.
  void Pause();
  void UnPause();
  // Ends every voice and puts the position back to 0.
  void Stop();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTick() override;

 private:
  bool CanPlay(const char* what, const AudioClip* clip) const;
  // Applies the real time passed since the last update to every voice.
  void CatchUp();
  void Advance(double seconds);

  Ref<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  int priority_ = DefaultPriority;
  bool playOnAwake_ = true;
  float spatialBlend_ = 0.0f;

  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0.0;
  double delayRemaining_ = 0.0;       // real seconds before the main voice starts moving
  std::vector<double> oneShotsLeft_;  // clip seconds left per one-shot voice
  double lastUpdate_ = 0.0;           // real time of the last CatchUp
};

}  // namespace engine
