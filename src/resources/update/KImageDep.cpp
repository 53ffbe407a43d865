#include "resources/update/KImageDep.h"

#include <memory>

#include "core/helper/Debuger.h"
#include "platform/ui/Image.h"
#include "resources/loaders/typed/SpriteLoader.h"

namespace orvessa {

const engine::TypeInfo& KImageDep::StaticType() {
  static const engine::TypeInfo type("KImageDep", &KAssetDep::StaticType(),
                                     [] { return std::make_unique<KImageDep>(); });
  return type;
}

void KImageDep::DoProcess(const std::string& resourcePath) {
  // A dependency of the wrong kind is a broken template. It is caught before the load, so a
  // raise never cuts short the callbacks of a loader other holders share.
  Debuger::Assert(dynamic_cast<engine::ui::Image*>(DependencyComponent.Get()) != nullptr,
                  "[KImageDep]Not an image beside {0}", resourcePath);
  const engine::Ref<KImageDep> self(this);
  HoldLoader(SpriteLoader::Load(resourcePath, [self](bool /*isOk*/, engine::Sprite* sprite) {
    KImageDep* dep = self.Get();
    if (!dep) return;
    if (!dep->IsDestroy) {
      if (auto* image = dynamic_cast<engine::ui::Image*>(dep->DependencyComponent.Get())) {
        image->SetSprite(engine::Ref<engine::Sprite>(sprite));
      }
    }
    dep->OnFinishLoadDependencies(dep->GetSceneObject());
  }));
}

}  // namespace orvessa
