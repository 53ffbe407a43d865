#include "device/sound/SoundController.h"

#include <memory>
#include <string>

#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

const engine::TypeInfo& SoundController::StaticType() {
  static const engine::TypeInfo type = [] {
    return engine::TypeInfo("SoundController", &engine::Behaviour::StaticType(),
                            [] { return std::make_unique<SoundController>(); });
  }();
  return type;
}

void SoundController::OnAudioClipBeforePlay(const std::string&, engine::AudioClip*) {}
void SoundController::SetEffectVolReduction(const std::string&, float) {}
void SoundController::OnTick() {}
void SoundController::OnDisable() {}
void SoundController::Restore() {}

}  // namespace orvessa
