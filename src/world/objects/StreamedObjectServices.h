#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace orvessa {

// The zoom-level manager's current level; 0 outside the world scene, where there is none.
int32_t CurrentZoomLevel();

// A main object back to the asset cache (its template pool, or destroyed); destroyed when no
// cache exists. Nothing for none.
void ReturnToAssetCache(engine::SceneObject* instance);

// The full template path of a template name from a script table: the name the quality
// settings show in its place (`shown`: the low-quality variant when they ask for it), expanded
// as Helper.GetFullPath expands short names. A name that could leave the assets (a leading '/'
// included, which the expansion would hide inside "Prefabs//...") is refused with an error line
// naming `who`: false, and nothing is loaded.
bool ResolveTemplatePath(const std::string& name, std::string_view who, std::string& shown,
                         std::string& path);

}  // namespace orvessa
