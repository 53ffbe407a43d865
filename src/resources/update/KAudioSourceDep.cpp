#include "resources/update/KAudioSourceDep.h"

#include <memory>

#include "core/helper/Debuger.h"
#include "platform/engine/audio/AudioSource.h"
#include "resources/loaders/typed/AudioLoader.h"

namespace orvessa {

const engine::TypeInfo& KAudioSourceDep::StaticType() {
  static const engine::TypeInfo type("KAudioSourceDep", &KAssetDep::StaticType(),
                                     [] { return std::make_unique<KAudioSourceDep>(); });
  return type;
}

void KAudioSourceDep::DoProcess(const std::string& resourcePath) {
  // Checked before the load, so a raise never cuts short a shared loader's callbacks.
  Debuger::Assert(dynamic_cast<engine::AudioSource*>(DependencyComponent.Get()) != nullptr,
                  "[KAudioSourceDep]Not an audio source beside {0}", resourcePath);
  const engine::Ref<KAudioSourceDep> self(this);
  HoldLoader(AudioLoader::Load(resourcePath, [self](bool /*isOk*/, engine::AudioClip* clip) {
    KAudioSourceDep* dep = self.Get();
    if (!dep) return;
    if (!dep->IsDestroy) {
      if (auto* source = dynamic_cast<engine::AudioSource*>(dep->DependencyComponent.Get())) {
        source->SetClip(engine::Ref<engine::AudioClip>(clip));
        source->Stop();
      }
    }
    dep->OnFinishLoadDependencies(dep->DependencyComponent.Get());
  }));
}

}  // namespace orvessa
