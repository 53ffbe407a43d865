#pragma once

#include <string>
#include <string_view>
#include <vector>

// The rules of asset paths. Asset paths and bundle names compare lower-case, through
// ascii::ToLower.
namespace engine::asset_paths {

// The one path guard of the system: true for a relative path that stays below whatever root
// it is joined to. Refused: the empty path, an absolute path (leading '/'), a ".." segment,
// a backslash, a ':' (drive letters, "C:x") and a NUL. Every resolver of relative paths asks
// it (or CheckRelativePath) before the path reaches the file system or an archive.
bool IsSafeRelativePath(std::string_view path);

// IsSafeRelativePath, and each name has one spelling: no empty segment (no "a//b", no
// trailing '/') and no "." segment. Archive entry names, bundle names and the asset paths
// written into bundles must pass it.
bool IsCanonicalRelativePath(std::string_view path);

// The conservative rule for a name that a caller puts into an asset path ("I18N/{0}.txt" with
// a language code from a script or a settings file): 1 to 64 characters, each an ASCII letter,
// a digit, '_' or '-'. No separator, dot, blank or control character passes, so the
// name can neither leave its folder nor add an extension.
bool IsPlainName(std::string_view name);
// IsPlainName; a refused name writes one error line naming `who` and the name (control
// characters shown as "\xNN").
bool CheckPlainName(std::string_view name, std::string_view who);

// IsSafeRelativePath; a refused path writes one error line naming `who` (the operation) and
// the path (a NUL shown as "\0").
bool CheckRelativePath(std::string_view path, std::string_view who);

// The guard of full paths: true when `path`, made absolute and normalised (symbolic links
// resolved as far as the path exists), lies inside one of `roots` (or is one). Empty roots
// are skipped; a path holding a NUL is never inside.
bool IsInsideRoots(std::string_view path, const std::vector<std::string>& roots);

// IsInsideRoots; a path outside writes one error line naming `who` and the path.
bool CheckInsideRoots(std::string_view path, const std::vector<std::string>& roots,
                      std::string_view who);

// IsInsideRoots without the roots themselves: true only when `path` lies strictly below one
// of `roots`, so an operation that takes away what it is given can never take a whole root.
bool IsBelowRoots(std::string_view path, const std::vector<std::string>& roots);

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
