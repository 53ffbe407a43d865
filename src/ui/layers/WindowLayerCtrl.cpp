/*
 * Moves a scene object, and on request its descendants, to the layer of a group. OnStart and later
 * OnEnable calls lead to RefreshLayer, which finds the group, registers with it and applies its
 * layer through ChangeLayer; the group calls ChangeLayer itself when its layer changes later.
 * OnDisable undoes the registration and clears the reference, so the next enable searches afresh
 * and can join a different group.
 */
#include "ui/layers/WindowLayerCtrl.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "ui/components/FieldBinding.h"
#include "ui/layers/WindowLayerGroup.h"

namespace orvessa {

namespace {

void SetLayerBelow(const engine::Transform& node, int layer) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    const engine::Transform* child = node.GetChild(i);
    child->GetSceneObject()->SetLayer(layer);
    SetLayerBelow(*child, layer);
  }
}

}  // namespace

const engine::TypeInfo& WindowLayerCtrl::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("WindowLayerCtrl", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<WindowLayerCtrl>(); });
    info.AddField(MakeEnumField("defaultLayer", &WindowLayerCtrl::defaultLayer,
                                EngineLayerDef::PostProcessing, "layer"));
    info.AddField(engine::MakeField("handleChildren", &WindowLayerCtrl::handleChildren));
    return info;
  }();
  return type;
}

void WindowLayerCtrl::ChangeLayer(EngineLayerDef layer) {
  if (!IsEngineLayer(layer, "WindowLayerCtrl", GetName())) return;
  engine::SceneObject* object = GetSceneObject();
  const int number = static_cast<int>(layer);
  if (!object || object->GetLayer() == number) return;
  object->SetLayer(number);
  if (handleChildren) SetLayerBelow(*object->GetTransform(), number);
}

void WindowLayerCtrl::OnStart() {
  inited_ = true;
  trans_ = GetTransform();
  RefreshLayer();
}

void WindowLayerCtrl::OnEnable() {
  // An enable before the first start is left to OnStart; joining in both would register the object
  // twice and draw the group's warning.
  if (inited_) RefreshLayer();
}

void WindowLayerCtrl::OnDisable() {
  // The group may be destroyed or never have been found; then only the reference is cleared.
  if (WindowLayerGroup* group = attached_.Get()) group->UnRegsiter(this);
  attached_ = nullptr;
}

void WindowLayerCtrl::RefreshLayer() {
  if (!attached_) {
    if (engine::SceneObject* object = GetSceneObject()) {
      attached_ = object->GetComponentInParent<WindowLayerGroup>(true);
    }
  }
  WindowLayerGroup* group = attached_.Get();
  if (!group) {
    ChangeLayer(defaultLayer);
    return;
  }
  group->Regsiter(this);
  ChangeLayer(group->ActiveLayer());
}

}  // namespace orvessa
