#pragma once

#include <cstdint>

namespace engine {
class SceneObject;
}

namespace orvessa {

// The zoom-level manager's current level; 0 outside the world scene, where there is none.
int32_t CurrentZoomLevel();

// A main object back to the asset cache (its template pool, or destroyed); destroyed when no
// cache exists. Nothing for none.
void ReturnToAssetCache(engine::SceneObject* instance);

}  // namespace orvessa
