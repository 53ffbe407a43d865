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

void StateInFogComp::Refresh() {}

void StateInFogComp::UpdateRendererActived() {}

void StateInFogComp::OnStart() {}

void StateInFogComp::OnEnable() {}

void StateInFogComp::OnDisable() {}

}  // namespace orvessa
