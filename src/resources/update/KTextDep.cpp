#include "resources/update/KTextDep.h"

#include <memory>

#include "core/helper/Log.h"
#include "platform/ui/Text.h"
#include "resources/loaders/typed/FontLoader.h"

namespace orvessa {

const engine::TypeInfo& KTextDep::StaticType() {
  static const engine::TypeInfo type("KTextDep", &KAssetDep::StaticType(),
                                     [] { return std::make_unique<KTextDep>(); });
  return type;
}

void KTextDep::DoProcess(const std::string& resourcePath) {
  if (!dynamic_cast<engine::ui::Text*>(DependencyComponent.Get())) {
    Log::Error("[KTextDep]No text to take the font of {0}", resourcePath);
  }
  const engine::Ref<KTextDep> self(this);
  HoldLoader(FontLoader::Load(resourcePath, [self](bool /*isOk*/, engine::Font* font) {
    KTextDep* dep = self.Get();
    if (!dep) return;
    if (!dep->IsDestroy) {
      if (auto* text = dynamic_cast<engine::ui::Text*>(dep->DependencyComponent.Get())) {
        text->SetFont(engine::Ref<engine::Font>(font));
        // The blank makes the label lay out again with the new font.
        text->SetText(text->GetText() + " ");
      }
    }
    dep->OnFinishLoadDependencies(font);
  }));
}

}  // namespace orvessa
