#include "overlays/LodMeshRenderer.h"

#include <memory>

#include "camera/SightManager.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& LodMeshRenderer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodMeshRenderer", &LodBase::StaticType(),
                          [] { return std::make_unique<LodMeshRenderer>(); });
    info.AddField(engine::MakeField("_hideDistance", &LodMeshRenderer::_hideDistance))
        .AddField(engine::MakeField("_meshRenderer", &LodMeshRenderer::_meshRenderer));
    return info;
  }();
  return type;
}

void LodMeshRenderer::UpdateLod() {
  const SightManager* sight = SightManager::Instance();
  engine::MeshRenderer* renderer = _meshRenderer.Get();
  // Without a renderer the wanted state is not recorded, so one assigned later is switched at
  // the next change.
  if (!sight || !renderer) return;
  const bool show = sight->CurrentDistance() >= _hideDistance;
  if (show == _showMesh) return;
  renderer->SetEnabled(show);
  _showMesh = show;
}

}  // namespace orvessa
