#include "ui/layers/UISortOrderHelper.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/lua/KEGUITools.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/FieldCodecs.h"
#include "platform/engine/serial/JsonValues.h"
#include "platform/ui/Canvas.h"

// How an entry of "_targets" is read from and written to a template. Its target is a
// reference resolved once the whole tree is built, so a copy of a window orders its own parts.
template <>
struct engine::FieldCodec<orvessa::ReorderDefine> {
  static constexpr bool kDeferred = true;

  static bool Read(const nlohmann::json& value, orvessa::ReorderDefine& out,
                   SerializationContext& context) {
    if (!value.is_object()) {
      context.Error("expected an order entry (an object), got " + json_values::KindName(value));
      return false;
    }
    for (const auto& [key, member] : value.items()) {
      if (key != "_useCanvas" && key != "_target" && key != "_offsetOrder") {
        context.Error("unknown member \"" + key + "\" in an order entry");
        return false;
      }
    }
    return ReadMember(value, "_useCanvas", out._useCanvas, context) &&
           ReadMember(value, "_target", out._target, context) &&
           ReadMember(value, "_offsetOrder", out._offsetOrder, context);
  }

  static nlohmann::json Write(const orvessa::ReorderDefine& value, SerializationContext& context) {
    return {{"_useCanvas", FieldCodec<bool>::Write(value._useCanvas, context)},
            {"_target", FieldCodec<Ref<SceneObject>>::Write(value._target, context)},
            {"_offsetOrder", FieldCodec<int>::Write(value._offsetOrder, context)}};
  }

 private:
  // A member left out keeps its default.
  template <class T>
  static bool ReadMember(const nlohmann::json& entry, const char* member, T& out,
                         SerializationContext& context) {
    const auto found = entry.find(member);
    if (found == entry.end()) return true;
    auto at = context.AtField(context.CurrentLocation().field + "." + member);
    return FieldCodec<T>::Read(*found, out, context);
  }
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
    KEGUITools::SetAllLayer(*target->GetTransform(), layer);
  }
}

}  // namespace orvessa
