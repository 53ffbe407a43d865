#include "ui/layers/UISortOrderHelper.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/RecordCodec.h"
#include "platform/ui/Canvas.h"
#include "ui/toolkit/KEGUIToolsControls.h"

// How an entry of "_targets" is read from and written to a template. Its target is a
// reference resolved once the whole tree is built, so a copy of a window orders its own parts.
template <>
struct engine::FieldCodec<orvessa::ReorderDefine>
    : engine::RecordCodec<engine::FieldCodec<orvessa::ReorderDefine>, orvessa::ReorderDefine, bool,
                          engine::Ref<engine::SceneObject>, int> {
  static constexpr Layout kLayout =
      MakeLayout("an order entry", {"_useCanvas", &orvessa::ReorderDefine::_useCanvas},
                 {"_target", &orvessa::ReorderDefine::_target},
                 {"_offsetOrder", &orvessa::ReorderDefine::_offsetOrder});
};

namespace orvessa {

const engine::TypeInfo& UISortOrderHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UISortOrderHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UISortOrderHelper>(); });
    info.AddField(engine::MakeField("_targets", &UISortOrderHelper::_targets));
    return info;
  }();
  return type;
}

void UISortOrderHelper::OnEnable() {
  Refresh();
}

void UISortOrderHelper::Refresh() {
  engine::SceneObject* object = GetSceneObject();
  if (!object) return;
  engine::ui::Canvas* canvas = object->GetComponent<engine::ui::Canvas>();
  if (!canvas) canvas = object->GetComponentInParent<engine::ui::Canvas>(true);
  if (!canvas) return;
  const int32_t base = canvas->GetSortingOrder();
  // A script reached from an order change may edit the list; walk a copy.
  const std::vector<ReorderDefine> targets = _targets;
  for (const ReorderDefine& entry : targets) {
    engine::SceneObject* target = entry._target.Get();
    if (!target) return;
    const int32_t order = base + entry._offsetOrder;
    if (entry._useCanvas) {
      SetTargetOrder(target, order);
    } else {
      SetEachChildOrder(target, order);
    }
  }
}

void UISortOrderHelper::SetTargetOrder(engine::SceneObject* target, int32_t order) {
  if (!target) return;
  auto* canvas = target->GetOrAddComponent<engine::ui::Canvas>();
  if (!canvas) return;
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
}

void UISortOrderHelper::SetEachChildOrder(engine::SceneObject* target, int32_t order) {
  if (!target) return;
  // The target's own renderers come first in the list.
  for (engine::Renderer* renderer : target->GetComponentsInChildren<engine::Renderer>(true)) {
    renderer->SetSortingOrder(order);
  }
}

void UISortOrderHelper::SetChildrenLayer(int32_t layer) {
  const std::vector<ReorderDefine> targets = _targets;
  for (const ReorderDefine& entry : targets) {
    engine::SceneObject* target = entry._target.Get();
    if (!target) return;
    KEGUIToolsControls::SetAllLayer(*target->GetTransform(), layer);
  }
}

}  // namespace orvessa
