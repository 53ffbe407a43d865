#include "resources/update/KUGUIDep.h"

#include <memory>

#include "core/helper/Log.h"
#include "platform/ui/Text.h"
#include "resources/loaders/typed/FontLoader.h"

namespace orvessa {

const engine::TypeInfo& KUGUIDep::StaticType() {
  static const engine::TypeInfo type("KUGUIDep", &KAssetDep::StaticType(),
                                     [] { return std::make_unique<KUGUIDep>(); });
  return type;
}

void KUGUIDep::DoProcess(const std::string& resourcePath) {
  if (!dynamic_cast<engine::ui::Text*>(DependencyComponent.Get())) {
    Log::Error("[KUGUIDep]No text to take the font of {0}", resourcePath);
  }
  const engine::Ref<KUGUIDep> self(this);
  HoldLoader(FontLoader::Load(resourcePath, [self](bool /*isOk*/, engine::Font* font) {
    KUGUIDep* dep = self.Get();
    if (!dep) return;
    if (!dep->IsDestroy) {
      if (auto* text = dynamic_cast<engine::ui::Text*>(dep->DependencyComponent.Get())) {
        text->SetFont(engine::Ref<engine::Font>(font));
      }
    }
    dep->OnFinishLoadDependencies(font);
  }));
}

}  // namespace orvessa
