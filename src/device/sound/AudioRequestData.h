#pragma once

#include <cstdint>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/AudioClip.h"

namespace orvessa {

// What a queued request does when the queue runs it.
enum class ORVESSA_INTERNAL AudioRequestKind : uint8_t {
  None,
  OneClipSound,
  OneClipMusic,
  GroupMusic,
  GroupSound,
  GroupVoice,
  StopMusic,
  StopSound,
  StopVoice,
};

// One queued play or stop with its parameters bound; records are pooled, so a run of the
// queue allocates nothing.
struct ORVESSA_INTERNAL AudioRequestData {
  uint64_t id = 0;
  // "p:" or "s:" followed by the clip path, for the debug lines.
  std::string tip;
  // Real time at which a delayed request becomes due; 0 = at once.
  float callTime = 0.0f;

  // The bound action (endCall): its kind, the clip and the play's parameters.
  AudioRequestKind kind = AudioRequestKind::None;
  engine::Ref<engine::AudioClip> clip;
  std::string path;
  int32_t sfxType = 0;
  int32_t maxNum = 0;
  int32_t interval = 0;
  float volume = 0.0f;
  bool isChangVolume = false;
  bool isLoop = false;
  // The switch captured at the ask (sound and voice group plays).
  bool isOpen = false;
  // Store the clip in the map of sound and voice clips when the play runs.
  bool remember = false;

  void OnEnterPool() {
    kind = AudioRequestKind::None;
    clip = engine::Ref<engine::AudioClip>();
  }
};

}  // namespace orvessa
