// The fog's picture: the mask texture of the quad (one small square of pixels a cell), the full
// redraw, and the switch between the quad (seen from afar) and the fog blocks (close up).

#include <cstdint>
#include <utility>

#include "camera/SightManager.h"
#include "overlays/FogMgr.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Texture2D.h"
#include "world/ProceduralMgr.h"

namespace orvessa {

engine::Texture2D* FogMgr::texture() {
  return maskTexture.Get();
}

void FogMgr::CreateFog() {
  // Made again when the map size changes: the blocks of the old grid go (their records are
  // kept) and the old mask is dropped.
  for (auto& [cell, block] : fogBlockTiles) {
    block->Destroy();
    fogBlockRecyle.push_back(std::move(block));
  }
  fogBlockTiles.clear();
  if (engine::Texture2D* old = maskTexture.Get()) engine::DestroyImmediate(old);
  const int32_t side = CellCount() * MaskScale;
  engine::Texture2D* mask =
      side > 0 ? engine::Texture2D::Create(side, side, "RGBA32", /*mipChain=*/false) : nullptr;
  if (mask) {
    mask->SetName("FogMask");
    mask->SetFilterMode(engine::Texture2D::FilterMode::Bilinear);
  }
  maskTexture = mask;
  for (engine::Material* material : {fogMat.Get(), fogShadowMat.Get()}) {
    if (material) material->SetMainTexture(mask);
  }
  fogUnlockData.Resize(FogIndexMax());
}

void FogMgr::EnsureFogBlockProps() {
  if (!fogBlockPropsDefault) {
    fogBlockPropsDefault.emplace();
    fogBlockPropsDefault->SetColor("_CloudColor", FogBlockColor);
  }
  if (!fogBlockProps) {
    fogBlockProps.emplace();
    fogBlockProps->SetColor("_CloudColor", FogBlockColor);
  }
}

void FogMgr::SetMaskPixel(int32_t x, int32_t y, const engine::Color& color) {
  engine::Texture2D* mask = maskTexture.Get();
  if (!mask) return;
  // Pixels outside the texture are dropped by the texture itself, so a cell off the grid
  // never wraps into a neighbouring row.
  for (int32_t j = 0; j < MaskScale; ++j) {
    for (int32_t i = 0; i < MaskScale; ++i) {
      mask->SetPixel(x * MaskScale + i, y * MaskScale + j, color);
    }
  }
  isMaskDirty = true;
}

void FogMgr::SetMaskPixel(int32_t idx, const engine::Color& color) {
  const engine::Vector2Int cell = FromFogIndex(idx);
  SetMaskPixel(cell.x, cell.y, color);
}

void FogMgr::UpdateAll() {
  const int32_t count = FogIndexMax();
  for (int32_t idx = 0; idx < count; ++idx) {
    SetMaskPixel(idx, IsInFog(idx, true) ? FogColorOn : FogColorOff);
  }
  isMaskDirty = false;
  if (engine::Texture2D* mask = maskTexture.Get()) mask->Apply();
  // Without a zoom-level manager the fog draws as at the nearest level the toolkit reports
  // then (KEGUITools.GetLod answers 1).
  SightManager* sight = SightManager::Instance();
  const int level = sight ? sight->GetLevel() : BoundLod;
  isFogQuadMode = level > BoundLod;
  UseFogBlock(level <= BoundLod);
}

void FogMgr::OnLodChanged(int32_t oldLod, int32_t newLod) {
  isFogQuadMode = newLod > BoundLod;
  if (oldLod == -1) {
    UseFogBlock(newLod <= BoundLod);
  } else if (oldLod > BoundLod && newLod <= BoundLod) {
    UseFogBlock(true);
  } else if (oldLod <= BoundLod && newLod > BoundLod) {
    UseFogBlock(false);
  }
}

void FogMgr::UseFogBlock(bool use) {
  if (auto* quad = GetSceneObject()->GetComponent<engine::Renderer>()) quad->SetEnabled(!use);
  engine::Transform* own = GetTransform();
  if (own->ChildCount() > 0) own->GetChild(0)->GetSceneObject()->SetActive(!use);
  UpdateFogBlockList();
  for (const auto& [cell, block] : fogBlockTiles) {
    if (engine::SceneObject* object = block->mainObject.Get()) object->SetActive(use);
  }
  const ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (isClickFog && !(streaming && streaming->IsLocked())) DoClearClicked();
}

}  // namespace orvessa
