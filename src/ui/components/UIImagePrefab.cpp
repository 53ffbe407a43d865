/*
 * Fits a freshly created instance to its container: size first, then world position, and finally
 * the sheet fixer, which has to see the finished rectangle.
 */
#include "ui/components/UIImagePrefab.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/UISheetFixer.h"

namespace orvessa {

const engine::TypeInfo& UIImagePrefab::StaticType() {
  static const engine::TypeInfo type("UIImagePrefab", &PrefabUIContainer::StaticType(),
                                     [] { return std::make_unique<UIImagePrefab>(); });
  return type;
}

void UIImagePrefab::OnPrefabInited(engine::SceneObject* instance) {
  if (!instance || holdPos) return;
  if (auto* rect = instance->GetComponent<engine::ui::RectTransform>()) {
    if (auto* own = GetComponent<engine::ui::RectTransform>())
      rect->SetSizeDelta(own->GetSizeDelta());
  }
  instance->GetTransform()->SetPosition(GetTransform()->Position());
  if (auto* fixer = instance->GetComponent<UISheetFixer>()) {
    // InitStart runs with the flag cleared so that the fixer takes the new box and not one noted
    // earlier; Refresh then fits to it.
    fixer->inited = false;
    fixer->InitStart();
    fixer->Refresh();
  }
}

}  // namespace orvessa
