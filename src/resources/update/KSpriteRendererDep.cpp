#include "resources/update/KSpriteRendererDep.h"

#include <memory>

#include "core/helper/Debuger.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "resources/loaders/typed/SpriteLoader.h"

namespace orvessa {

const engine::TypeInfo& KSpriteRendererDep::StaticType() {
  static const engine::TypeInfo type("KSpriteRendererDep", &KAssetDep::StaticType(),
                                     [] { return std::make_unique<KSpriteRendererDep>(); });
  return type;
}

void KSpriteRendererDep::DoProcess(const std::string& resourcePath) {
  // Checked before the load, so a raise never cuts short a shared loader's callbacks.
  Debuger::Assert(dynamic_cast<engine::SpriteRenderer*>(DependencyComponent.Get()) != nullptr,
                  "[KSpriteRendererDep]Not a sprite renderer beside {0}", resourcePath);
  const engine::Ref<KSpriteRendererDep> self(this);
  HoldLoader(SpriteLoader::Load(resourcePath, [self](bool /*isOk*/, engine::Sprite* sprite) {
    KSpriteRendererDep* dep = self.Get();
    if (!dep) return;
    if (!dep->IsDestroy) {
      if (auto* renderer = dynamic_cast<engine::SpriteRenderer*>(dep->DependencyComponent.Get())) {
        renderer->SetSprite(engine::Ref<engine::Sprite>(sprite));
      }
    }
    dep->OnFinishLoadDependencies(dep->GetSceneObject());
  }));
}

}  // namespace orvessa
