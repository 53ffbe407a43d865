#pragma once

#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/SceneObject.h"

namespace sound_test {

// A fresh player with the sound manager's state reset, an audio listener on the object
// "Ears", the asset cache's component, and the clips of tests/fixtures/sound (made by
// make_wav.py) in the resources folder the cache loads from: "Audio/blip" 0.5 s,
// "Audio/step" 1 s, "Audio/voice" 2 s, "Audio/jingle" 3 s, "Audio/theme" 10 s.
// The scripts' "Events:Emit" records every event as "name:param1" in the global list `events`;
// "printd" records its lines in `printed`.
class SoundFixture : public orvessa_testing::ScriptFixture {
 protected:
  SoundFixture();
  ~SoundFixture() override;
  // Forgets the manager's hooks and queued callbacks before the fixture counts Lua references.
  void TearDown() override;

  static constexpr const char* kBlip = "Audio/blip";
  static constexpr const char* kStep = "Audio/step";
  static constexpr const char* kVoice = "Audio/voice";
  static constexpr const char* kJingle = "Audio/jingle";
  static constexpr const char* kTheme = "Audio/theme";

  // Loads the clips into the clip cache, so later asks are answered at once.
  void Preload(const std::vector<const char*>& paths);
  // One frame, then the sound queue's pass (the core's late tick is not running here).
  void Frame();
  void Frames(int count);
  // Frames until the asset cache has served every queued load.
  void Settle();
  // The audio sources on the listener's child `node` ("music", "sound", ...), in order.
  std::vector<engine::AudioSource*> Sources(const std::string& node) const;
  // The one source of `node` holding the clip `clipName`, null when none does.
  engine::AudioSource* SourceOf(const std::string& node, const std::string& clipName) const;
  // The clip names of the playing sources of `node`, in order.
  std::vector<std::string> Playing(const std::string& node) const;
  std::vector<std::string> Events();

  engine::SceneObject* ears_ = nullptr;
};

}  // namespace sound_test
