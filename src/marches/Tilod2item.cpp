#include "marches/Tilod2item.h"

#include "marches/MapBiologyOperation.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

void Tilod2item::SetActive(bool bActive, const engine::Vector3& currPosition) {
  if (!lod2Obj && mboScript) SetLod2Obj(mboScript->GetSceneObject());
  engine::SceneObject* symbol = lod2Obj.Get();
  if (!symbol || symbol->ActiveSelf() == bActive) return;
  symbol->SetActive(bActive);
  if (bActive) symbol->GetTransform()->SetPosition(currPosition);
}

void Tilod2item::UpdateMovePoints(MapBiology* /*mapBiology*/,
                                  const std::vector<engine::Vector3>& newPath,
                                  const engine::Vector3& /*currPosition*/,
                                  const engine::Vector3& /*nextPoint*/) {
  pathPoints = newPath;
  movePoints = newPath;
}

}  // namespace orvessa
