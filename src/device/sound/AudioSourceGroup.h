#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Internal.h"
#include "device/sound/AudioSourceData.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace orvessa {

// One channel's pooled audio sources (music, sound or voice), per sound type, on one node
// under the audio listener, with the game time of each type's last play.
class ORVESSA_INTERNAL AudioSourceGroup {
 public:
  // The number of sound types: the length of every group's _lastPlayTime.
  static inline int32_t SfxTypeNum = 10;

  AudioSourceGroup();

  // An entry of the type's pool to play on: the first idle one (idle later ones lose their
  // clip), else a new one while the pool holds fewer than `maxNum`, else the one played least
  // recently. Null when `maxNum` is below 1 and the pool is empty.
  AudioSourceData* GetFreeSource(int32_t sfxType, int32_t maxNum);
  // Stops every playing source on the node holding `clip`.
  void StopClip(engine::AudioClip* clip);
  // Every audio source on the node, in order; empty without a node.
  std::vector<engine::AudioSource*> NodeSources() const;
  // Forgets every type list and destroys the node at once.
  void Clear();
  // Every throttle afresh: SfxTypeNum zeros.
  void ResetLastPlayTime();

  std::map<int32_t, std::vector<std::shared_ptr<AudioSourceData>>> _sources;
  engine::Ref<engine::SceneObject> _node;
  std::vector<float> _lastPlayTime;
};

}  // namespace orvessa
