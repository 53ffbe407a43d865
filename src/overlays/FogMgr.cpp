#include "overlays/FogMgr.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& FogMgr::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("FogMgr", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<FogMgr>(); });
    info.AddField(engine::MakeField("prefabFogBlock", &FogMgr::prefabFogBlock))
        .AddField(engine::MakeField("prefabFogBlockShadow", &FogMgr::prefabFogBlockShadow))
        .AddField(engine::MakeField("prefabOpenEffect", &FogMgr::prefabOpenEffect))
        .AddField(engine::MakeField("prefabCloseEffect", &FogMgr::prefabCloseEffect));
    return info;
  }();
  return type;
}

void FogMgr::OnWake() {
  ComponentSingleton<FogMgr>::OnWake();
  obj = engine::Ref<engine::SceneObject>(GetSceneObject());
}

void FogMgr::OnEnable() {}

void FogMgr::OnStart() {}

void FogMgr::OnTick() {}

void FogMgr::OnDisable() {}

void FogMgr::OnDestroy() {}

void FogMgr::FogSetScene(int32_t /*sceneid*/) {}

void FogMgr::FogOn(int32_t /*sceneid*/) {}

void FogMgr::FogOff(int32_t /*sceneid*/) {}

void FogMgr::FogSwapOnOff() {}

void FogMgr::EnableFog(bool b) {
  isFogOpen = b;
}

void FogMgr::SyncObjectActive() {}

void FogMgr::StartFog() {}

void FogMgr::ListenLod() {}

void FogMgr::UnlistenLod() {}

void FogMgr::ShowFogInfo(const engine::Vector3& /*position*/) {}

void FogMgr::DebugShow(int32_t /*cx*/, int32_t /*cy*/, int32_t /*r*/) {}

}  // namespace orvessa
