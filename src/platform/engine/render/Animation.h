#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Behaviour.h"

namespace engine {

// The legacy animation component: named clips, one of which plays. Headless a clip plays until
// another is played or Stop is called.
// Scene fields: "enabled" (true when left out), "clips" (the clip names, none when left out).
class Animation : public Behaviour {
  ENGINE_COMPONENT(Animation)

 public:
  const std::vector<std::string>& GetClips() const { return clips_; }
  void SetClips(std::vector<std::string> clips) { clips_ = std::move(clips); }
  bool HasClip(const std::string& name) const;

  // Plays the clip of that name from its start; false (and nothing changes) when the component
  // has no such clip.
  bool Play(const std::string& name);
  void Stop() { playing_.clear(); }
  bool IsPlaying() const { return !playing_.empty(); }
  // The clip playing; empty when none.
  const std::string& GetPlayingClip() const { return playing_; }

 private:
  std::vector<std::string> clips_;
  std::string playing_;
};

}  // namespace engine
