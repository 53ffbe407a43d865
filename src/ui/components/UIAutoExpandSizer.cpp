/*
 * Sizes a panel to the number of marked objects under another object. Enabling raises a flag, and
 * the next tick counts the targets and sets the height once; targets that come or go later count
 * only after the flag is raised again, by a new enable or from outside.
 */
#include "ui/components/UIAutoExpandSizer.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/UIAutoExpandTarget.h"

namespace orvessa {

const engine::TypeInfo& UIAutoExpandSizer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIAutoExpandSizer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIAutoExpandSizer>(); });
    info.AddField(engine::MakeField("targetParent", &UIAutoExpandSizer::targetParent))
        .AddField(engine::MakeField("groupId", &UIAutoExpandSizer::groupId))
        .AddField(engine::MakeField("cellSize", &UIAutoExpandSizer::cellSize))
        .AddField(engine::MakeField("needRefresh", &UIAutoExpandSizer::needRefresh));
    return info;
  }();
  return type;
}

void UIAutoExpandSizer::OnEnable() {
  needRefresh = true;
}

void UIAutoExpandSizer::OnTick() {
  if (!needRefresh) return;
  Refresh();
  needRefresh = false;
}

void UIAutoExpandSizer::Refresh() {
  if (!targetParent) return;
  int count = 0;
  // The targets on active objects of the hierarchy.
  for (const UIAutoExpandTarget* target :
       targetParent->GetComponentsInChildren<UIAutoExpandTarget>()) {
    if (groupId == 0 || target->groupId == groupId) ++count;
  }
  auto* rect = GetSceneObject()->GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  // Three matching targets at a cellSize of 250 give a height of 750, and no match gives 0; the x
  // value is passed back unchanged.
  rect->SetSizeDelta({rect->GetSizeDelta().x, static_cast<float>(count * cellSize)});
}

}  // namespace orvessa
