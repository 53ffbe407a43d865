/*
 * Applies a draw colour to a map object: to the renderers found under it when it has no markers,
 * else marker by marker through KEGUIToolsSprites. A null object is left alone.
 */
#include "sprites/MapObjectDrawColor.h"

#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "sprites/FlagSpriteRender.h"
#include "ui/toolkit/KEGUIToolsSprites.h"

namespace orvessa {

void ApplyMapObjectDrawColor(engine::SceneObject* mainObj, const engine::Color& drawColor) {
  if (!mainObj) return;
  const std::vector<FlagSpriteRender*> markers =
      mainObj->GetComponentsInChildren<FlagSpriteRender>(true);
  // Ignored markers count here too: an object whose markers all have `ignore` set gets no colour
  // at all.
  if (markers.empty()) {
    for (engine::SpriteRenderer* renderer :
         mainObj->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      renderer->SetColor(drawColor);
    }
    return;
  }
  for (FlagSpriteRender* marker : markers) {
    if (!marker->ignore)
      KEGUIToolsSprites::SetSpriteRenderColor(marker->GetSceneObject(), drawColor);
  }
}

}  // namespace orvessa
