/*
 * Switches a list of renderers off while the component's position lies in fog and on otherwise.
 * The visibility is worked out afresh on start, on later enables, on request and at each state
 * change the fog manager reports; moving the object alone triggers nothing.
 */
#include "overlays/StateInFogComp.h"

#include <memory>

#include "overlays/FogMgr.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& StateInFogComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StateInFogComp", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<StateInFogComp>(); });
    info.AddField(engine::MakeField("renderlist", &StateInFogComp::renderlist));
    return info;
  }();
  return type;
}

void StateInFogComp::Refresh() {
  if (FogMgr::Instance()) UpdateRendererActived();
}

void StateInFogComp::UpdateRendererActived() {
  const bool fogged = FogMgr::IsInFog(GetTransform()->Position());
  for (const engine::Ref<engine::Renderer>& renderer : renderlist) {
    if (engine::Renderer* shown = renderer.Get()) shown->SetEnabled(!fogged);
  }
}

void StateInFogComp::OnStart() {
  isStarted = true;
  UpdateRendererActived();
}

void StateInFogComp::OnEnable() {
  // Until OnStart has run, the first pass is left to it.
  if (isStarted) UpdateRendererActived();
  FogMgr* fog = FogMgr::Instance();
  if (!fog) return;
  stateSource = engine::Ref<FogMgr>(fog);
  // The callback captures this, so OnDisable has to remove it by the id kept here.
  stateListenerId = fog->OnStateChanged().AddListener([this] { UpdateRendererActived(); });
}

void StateInFogComp::OnDisable() {
  // The reference taken in OnEnable is used rather than Instance(), so the listener leaves the
  // same manager it joined.
  if (FogMgr* fog = stateSource.Get()) fog->OnStateChanged().RemoveListener(stateListenerId);
  stateSource = nullptr;
  stateListenerId = 0;
}

}  // namespace orvessa
