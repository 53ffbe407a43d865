/*
 * Holds one layer and the list of controllers that follow it. Controllers add and remove
 * themselves, and SetActiveLayer stores a new layer and pushes it to them through ChangeLayer. A
 * controller can be destroyed while still listed, so reads of the list skip dead entries, and
 * registering or changing the layer also drops them.
 */
#include "ui/layers/WindowLayerGroup.h"

#include <algorithm>
#include <memory>

#include "platform/engine/app/Debug.h"
#include "ui/components/FieldBinding.h"
#include "ui/layers/WindowLayerCtrl.h"

namespace orvessa {

const engine::TypeInfo& WindowLayerGroup::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("WindowLayerGroup", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<WindowLayerGroup>(); });
    // Bound to the member itself and not to SetActiveLayer; controllers pick the value up through
    // ActiveLayer when they join.
    info.AddField(MakeEnumField("activeLayer", &WindowLayerGroup::activeLayer_,
                                EngineLayerDef::PostProcessing, "layer"));
    return info;
  }();
  return type;
}

void WindowLayerGroup::SetActiveLayer(EngineLayerDef layer) {
  if (!IsEngineLayer(layer, "WindowLayerGroup", GetName())) return;
  // Stored before the walk, so a controller that joins during it already reads the new layer,
  // although the copied list does not contain it.
  activeLayer_ = layer;
  ForgetDestroyed();
  // A member may leave the group while it moves (a layer change reaching a script); walk a copy.
  const std::vector<engine::Ref<WindowLayerCtrl>> members = controllers_;
  for (const engine::Ref<WindowLayerCtrl>& member : members) {
    // Looked up again for each entry, because moving an earlier member may have destroyed this
    // one.
    if (WindowLayerCtrl* ctrl = member.Get()) ctrl->ChangeLayer(layer);
  }
}

void WindowLayerGroup::Regsiter(WindowLayerCtrl* ctrl) {
  if (!ctrl) return;
  ForgetDestroyed();
  const bool known = std::any_of(controllers_.begin(), controllers_.end(),
                                 [ctrl](const auto& member) { return member.Get() == ctrl; });
  if (known) {
    engine::Debug::LogWarning("Regsiter failed, group:" + GetName() + " dest " + ctrl->GetName());
    return;
  }
  controllers_.emplace_back(ctrl);
}

void WindowLayerGroup::UnRegsiter(WindowLayerCtrl* ctrl) {
  if (!ctrl) return;
  // A destroyed entry reads as null and so does not match the non-null ctrl; it stays until
  // ForgetDestroyed next runs.
  std::erase_if(controllers_, [ctrl](const auto& member) { return member.Get() == ctrl; });
}

std::vector<WindowLayerCtrl*> WindowLayerGroup::controllers() const {
  std::vector<WindowLayerCtrl*> live;
  for (const engine::Ref<WindowLayerCtrl>& member : controllers_) {
    if (WindowLayerCtrl* ctrl = member.Get()) live.push_back(ctrl);
  }
  return live;
}

void WindowLayerGroup::ForgetDestroyed() {
  std::erase_if(controllers_, [](const auto& member) { return !member; });
}

}  // namespace orvessa
