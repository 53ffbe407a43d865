/*
 * Gives the mark components shared helpers for reading zoom curves, filling in sprite references
 * and ending a mark. The two curve readers differ in their input and fallback: one reads at the
 * camera's distance and may give nothing, the other reads at a given value and falls back to 1.
 */
#include "overlays/MapMarkParts.h"

#include "camera/SightManager.h"
#include "camera/ZoomCurveDefine.h"
#include "overlays/LodCurves.h"
#include "overlays/MapMarkMgr.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa::map_mark_parts {

std::optional<float> CurveAtSight(std::shared_ptr<engine::AnimationCurve>& cache,
                                  ZoomCurveType type, const char* who) {
  const SightManager* sight = SightManager::Instance();
  if (!sight) return std::nullopt;
  if (!cache) {
    if (!ZoomCurveDefine::Instance()) return LodCurves::Missing(who);
    // A failed fetch leaves the cache empty, so the next call tries again; a curve already in the
    // cache is used without asking the registry.
    cache = ZoomCurveDefine::Get(static_cast<int32_t>(type));
    if (!cache) return std::nullopt;
  }
  return cache->Evaluate(sight->CurrentDistance());
}

float CurveAt(ZoomCurveType type, float at, const char* who) {
  if (!ZoomCurveDefine::Instance()) {
    LodCurves::Missing(who);
    return 1.0f;
  }
  const std::shared_ptr<engine::AnimationCurve> curve =
      ZoomCurveDefine::Get(static_cast<int32_t>(type));
  return curve ? curve->Evaluate(at) : 1.0f;
}

void FindRenderer(engine::Ref<engine::SpriteRenderer>& slot, const engine::Transform& root,
                  const std::string& path) {
  // A reference set beforehand wins over the search by path.
  if (slot) return;
  const engine::Transform* found = root.Find(path);
  if (found) slot = found->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
}

void HideOwnMark(engine::Component& component) {
  engine::SceneObject* own = component.GetSceneObject();
  // The manager is told while the object is still active; deactivation comes last.
  MapMarkMgr::HideDynamicMarkByObj(own);
  own->SetActive(false);
}

}  // namespace orvessa::map_mark_parts
