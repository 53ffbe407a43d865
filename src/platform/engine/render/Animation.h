#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Behaviour.h"

namespace engine {

// The legacy animation component: named clips, one of which plays. Each clip has a state by its
// name: a playback speed (1 when never set; negative plays backward), a time in seconds and a
// length in seconds. Headless a clip plays until another is played or Stop is called, and its
// time stays where it was set.
// Scene fields: "enabled" (true when left out), "clips" (the clip names, none when left out),
// "clip" (the default clip; the first of "clips" when left out or empty), "lengths" (the
// clips' lengths in the order of "clips"; a clip without one is 0 s long).
class Animation : public Behaviour {
  ENGINE_COMPONENT(Animation)

 public:
  const std::vector<std::string>& GetClips() const { return clips_; }
  void SetClips(std::vector<std::string> clips) { clips_ = std::move(clips); }
  bool HasClip(const std::string& name) const;

  // The default clip's name; empty when the component has no clips.
  const std::string& GetClip() const;
  void SetClip(std::string name) { clip_ = std::move(name); }

  // Plays the clip of that name from the time its state holds (0 unless set); false (and
  // nothing changes) when the component has no such clip.
  bool Play(const std::string& name);
  // Plays the default clip; false without one.
  bool Play() { return Play(GetClip()); }
  void Stop() { playing_.clear(); }
  bool IsPlaying() const { return !playing_.empty(); }
  // The clip playing; empty when none.
  const std::string& GetPlayingClip() const { return playing_; }

  // The state of a clip by name. Reads of a name the component has no clip of give the fresh
  // state (speed 1, time 0, length 0); writes to one are ignored.
  float GetClipSpeed(const std::string& name) const;
  void SetClipSpeed(const std::string& name, float speed);
  float GetClipTime(const std::string& name) const;
  void SetClipTime(const std::string& name, float seconds);
  float GetClipLength(const std::string& name) const;
  void SetClipLength(const std::string& name, float seconds);

 private:
  struct ClipState {
    float speed = 1.0f;
    float time = 0.0f;
  };
  // The state of a clip the component has; null for another name.
  ClipState* StateOf(const std::string& name);
  const ClipState* StateOf(const std::string& name) const;

  std::vector<std::string> clips_;
  std::string clip_;
  std::vector<float> lengths_;
  std::string playing_;
  std::map<std::string, ClipState> states_;
};

}  // namespace engine
