#pragma once

#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/AudioClip.h"

namespace orvessa {

// One entry of the sound manager's clip cache.
struct ORVESSA_INTERNAL AudioLoaderData {
  // Seconds after a play request during which a scene unload keeps the clip.
  static constexpr float ReleaseTimeOut = 30.0f;

  // The clip's asset path.
  std::string Name;
  // The loaded clip; none while the load is pending or after release.
  engine::Ref<engine::AudioClip> LoadedObj;
  // Real time after which the entry may be released; 0 = not set.
  float releaseTime = 0.0f;
  // The last request for the clip was a stop.
  bool closedFlag = false;

  void OnEnterPool() {
    releaseTime = 0.0f;
    closedFlag = false;
  }
  // Drops the clip and the asset cache's record of it.
  void Release();
};

}  // namespace orvessa
