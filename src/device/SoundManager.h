#pragma once

namespace orvessa {

// The static sound manager: music, sound and voice channels. Here: its late per-frame duty,
// which the entry runs before the Lua tick.
class SoundManager {
 public:
  SoundManager() = delete;

  // Advances fading audio sources in real time. The manager holds no sources yet.
  static void OnLateUpdate();

  // Set once the asset cache has read its bundle index, so sounds can load from its bundles.
  static inline bool IsResourceReady = false;
};

}  // namespace orvessa
