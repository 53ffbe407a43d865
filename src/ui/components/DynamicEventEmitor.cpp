#include "ui/components/DynamicEventEmitor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/lua/KEGUITools.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/RecordCodec.h"

// How an entry of "items" is read from and written to a template; its target is resolved once
// the whole tree is built.
template <>
struct engine::FieldCodec<orvessa::DynmaicParamData>
    : engine::RecordCodec<engine::FieldCodec<orvessa::DynmaicParamData>, orvessa::DynmaicParamData,
                          engine::Ref<engine::SceneObject>, orvessa::DynmaicOperation,
                          std::string> {
  static constexpr Layout kLayout =
      MakeLayout("an event item", {"target", &orvessa::DynmaicParamData::target},
                 {"operation", &orvessa::DynmaicParamData::operation},
                 {"key", &orvessa::DynmaicParamData::key});
};

namespace orvessa {

namespace {

// Whether the emitter's mask holds the module's bit.
bool EmitterHasModule(const DynamicEventEmitor& emitter, DynmaicModuleMask module) {
  return (static_cast<int32_t>(emitter.moduleMask) & static_cast<int32_t>(module)) != 0;
}

}  // namespace

const engine::TypeInfo& DynamicEventEmitor::StaticType() {
  static const engine::TypeInfo type = [] {
    using E = DynamicEventEmitor;
    engine::TypeInfo info("DynamicEventEmitor", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<E>(); });
    info.AddField(engine::MakeField("moduleMask", &E::moduleMask));
    info.AddField(engine::MakeField("items", &E::items));
    info.AddField(engine::MakeField("isStarted", &E::isStarted));
    info.AddMessage("DoManual", &E::DoManual);
    return info;
  }();
  return type;
}

void DynamicEventEmitor::Refresh(DynmaicOperation opt) {
  // A copy: a script handler may change the list while the events go out.
  const std::vector<DynmaicParamData> sent = items;
  for (const DynmaicParamData& item : sent) {
    if (item.operation != opt) continue;
    KEGUITools::EmitEvent3(item.key, lua::Value(item.target), lua::Value(isStarted), lua::Value());
  }
}

void DynamicEventEmitor::DoManual() {
  Refresh(DynmaicOperation::None);
}

void DynamicEventEmitor::OnStart() {
  isStarted = true;
  Refresh(DynmaicOperation::EventOnStart);
}

void DynamicEventEmitor::OnEnable() {
  Refresh(DynmaicOperation::EventOnEnable);
}

void DynamicEventEmitor::OnDisable() {
  Refresh(DynmaicOperation::EventOnDisable);
}

void DynamicEventEmitor::OnDestroy() {
  Refresh(DynmaicOperation::EventOnDestroy);
}

void RefreshI18NEmitterStarts() {
  // Gathered first: a script handler may load or destroy objects while the events go out.
  std::vector<engine::Ref<DynamicEventEmitor>> emitters;
  for (const engine::Scene& scene : engine::SceneManager::LoadedScenes()) {
    if (!scene.IsValid()) continue;
    for (engine::SceneObject* root : scene.GetRootObjects()) {
      if (!root) continue;
      for (DynamicEventEmitor* emitter : root->GetComponentsInChildren<DynamicEventEmitor>()) {
        if (emitter->IsActiveAndEnabled() && EmitterHasModule(*emitter, DynmaicModuleMask::I18N)) {
          emitters.emplace_back(emitter);
        }
      }
    }
  }
  for (const engine::Ref<DynamicEventEmitor>& emitter : emitters) {
    if (emitter) emitter->Refresh(DynmaicOperation::EventOnStart);
  }
}

}  // namespace orvessa
