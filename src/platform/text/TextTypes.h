#pragma once

namespace engine::text {

// Adds the distance-field text renderer's component types to the type registry and its font
// asset kind ("sdffont", files ending ".sdffont.json") to the asset kinds. Call before the
// first scene loads; registering again is harmless.
void RegisterTextTypes();

}  // namespace engine::text
