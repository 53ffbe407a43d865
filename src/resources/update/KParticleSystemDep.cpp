#include "resources/update/KParticleSystemDep.h"

#include <memory>

#include "core/helper/Log.h"
#include "platform/engine/render/ParticleSystem.h"

namespace orvessa {

const engine::TypeInfo& KParticleSystemDep::StaticType() {
  static const engine::TypeInfo type("KParticleSystemDep", &KAssetDep::StaticType(),
                                     [] { return std::make_unique<KParticleSystemDep>(); });
  return type;
}

void KParticleSystemDep::DoProcess(const std::string& resourcePath) {
  auto* particles = dynamic_cast<engine::ParticleSystem*>(DependencyComponent.Get());
  if (!particles) {
    Log::Error("[ProcessParticleSystem]No particle system to take the material of {0}",
               resourcePath);
    return;
  }
  // Nothing shows until the material is in.
  particles->Stop();
  if (engine::ParticleSystemRenderer* renderer = particles->GetRenderer()) {
    renderer->SetEnabled(false);
  }
  const engine::Ref<KParticleSystemDep> self(this);
  LoadMaterial(resourcePath, [self, path = resourcePath](engine::Material* material) {
    KParticleSystemDep* dep = self.Get();
    if (!dep || dep->IsDestroy) {
      Log::Error("[ProcessParticleSystem]Material loaded, but Destroyed Dep: {0}, Material: {1}",
                 path, material ? material->GetName() : std::string("null"));
      if (dep) dep->OnFinishLoadDependencies(material);
      return;
    }
    auto* system = dynamic_cast<engine::ParticleSystem*>(dep->DependencyComponent.Get());
    engine::ParticleSystemRenderer* renderer = system ? system->GetRenderer() : nullptr;
    if (renderer) {
      renderer->SetSharedMaterial(engine::Ref<engine::Material>(material));
      renderer->SetEnabled(true);
    }
    dep->OnFinishLoadDependencies(material);
    if (KParticleSystemDep* live = self.Get(); live && !live->IsDestroy) {
      if (auto* playing = dynamic_cast<engine::ParticleSystem*>(live->DependencyComponent.Get())) {
        playing->Play();
      }
    }
  });
}

}  // namespace orvessa
