#pragma once

#include "core/Internal.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// One pooled audio source of a sound group and the state of its last play.
struct ORVESSA_INTERNAL AudioSourceData {
  // The source on the group's node; none once it was destroyed with the node.
  engine::Ref<engine::AudioSource> _source;
  // The requested volume, already multiplied by the channel's volume at the ask.
  float _originVol = 0.0f;
  // Game time of creation or of the last actual play; a full pool steals the smallest.
  float _lastTime = 0.0f;
  // The source follows later volume changes.
  bool _isChangVolume = false;
  // Fade factor of a music play, the real time its fade-in ends (0: none) and the real time a
  // non-looping music play started (0: not watched for its end).
  float _fade = 1.0f;
  float _fadeEndTime = 0.0f;
  float _start = 0.0f;

  void Reset() {
    _fade = 1.0f;
    _fadeEndTime = 0.0f;
    _start = 0.0f;
  }
};

}  // namespace orvessa
