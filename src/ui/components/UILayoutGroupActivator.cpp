/*
 * Enables the layout components of an object once, at its start, and can then force an immediate
 * layout pass. The group and the fitter are looked up separately, so an object may have both, one
 * or neither.
 */
#include "ui/components/UILayoutGroupActivator.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

const engine::TypeInfo& UILayoutGroupActivator::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UILayoutGroupActivator", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UILayoutGroupActivator>(); });
    info.AddField(engine::MakeField("isRefresh", &UILayoutGroupActivator::isRefresh));
    return info;
  }();
  return type;
}

void UILayoutGroupActivator::OnStart() {
  engine::SceneObject* object = GetSceneObject();
  if (auto* group = object->GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>()) {
    group->SetEnabled(true);
  }
  if (auto* fitter = object->GetComponent<engine::ui::ContentSizeFitter>()) {
    fitter->SetEnabled(true);
  }
  // The rebuild has to follow both SetEnabled calls so that it runs with the group and the fitter
  // switched on. Without it, no layout is forced from here.
  if (!isRefresh) return;
  if (auto* rect = object->GetComponent<engine::ui::RectTransform>()) {
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  }
}

}  // namespace orvessa
