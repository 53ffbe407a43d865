#pragma once

#include <string>
#include <string_view>

// The rules of asset paths. Asset paths and bundle names compare lower-case, through
// ascii::ToLower.
namespace engine::asset_paths {

// True for a relative path of plain segments separated by '/': not empty, no leading '/',
// no "." or ".." segment, no empty segment, no backslash, no drive letter or ':' and no NUL.
// Archive entry names, bundle names and resource paths must pass it before they are used.
bool IsSafeRelativePath(std::string_view path);

// The asset kind of a file, from the end of its name (table in docs/formats.md, "Bundles"):
// "ui/bg.png" -> "texture", "ui/panel.prefab.json" -> "template"; unknown or no extension
// -> "text".
std::string KindForPath(std::string_view path);

// The path without the extension that decided its kind, or without its last extension when
// the table has none: "ui/panel.prefab.json" -> "ui/panel", "data/table.csv" -> "data/table".
std::string StripExtension(std::string_view path);

// The bare file name without folder and extension: "ui/panel.prefab.json" -> "panel".
// Assets are named after it, and bundles accept it as a short form of the asset path.
std::string ShortName(std::string_view path);

}  // namespace engine::asset_paths
