#pragma once

#include "platform/engine/math/Color.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// Gives a map object's sprite renderers its draw colour. When FlagSpriteRender markers sit
// under the object's main scene object (inactive ones included), they decide alone: each
// marker whose `ignore` is false has its own object and everything under it coloured as
// KEGUITools.SetSpriteRenderColor colours (active renderers, second-texture replacements left
// out), and nothing else is touched, so markers that all ignore leave the object as it was.
// Without markers every sprite renderer under the main object, inactive ones included, takes
// the colour. Nothing for no object.
void ApplyMapObjectDrawColor(engine::SceneObject* mainObj, const engine::Color& drawColor);

}  // namespace orvessa
