#include "platform/engine/assets/AssetPaths.h"

#include <array>

#include "platform/engine/core/AsciiText.h"

namespace engine::asset_paths {

namespace {

struct KindSuffix {
  std::string_view suffix;
  std::string_view kind;
};

// Compound suffixes come first so that ".prefab.json" wins over ".json".
constexpr std::array<KindSuffix, 18> kKindSuffixes{{
    {".prefab.json", "template"},
    {".scene.json", "scene"},
    {".anim.json", "animation"},
    {".controller.json", "animator"},
    {".smat.json", "serializematerial"},
    {".mat.json", "material"},
    {".shader.json", "shader"},
    {".sprite.json", "sprite"},
    {".atlas.json", "atlas"},
    {".texture.json", "texture"},
    {".font.json", "font"},
    {".mat", "material"},
    {".png", "texture"},
    {".wav", "audio"},
    {".txt", "text"},
    {".json", "text"},
    {".bytes", "text"},
    {".lua", "text"},
}};

std::string_view FileName(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The table entry matching the end of the file name, or nullptr. The suffix must leave a
// non-empty stem so that a file called ".png" is not taken for a texture.
const KindSuffix* MatchSuffix(std::string_view path) {
  std::string lowerName = ascii::ToLower(FileName(path));
  for (const KindSuffix& entry : kKindSuffixes) {
    if (lowerName.size() > entry.suffix.size() && lowerName.ends_with(entry.suffix)) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    // A trailing '/' (a folder entry) leaves an empty last segment: refused as well.
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string KindForPath(std::string_view path) {
  const KindSuffix* match = MatchSuffix(path);
  return std::string(match ? match->kind : "text");
}

std::string StripExtension(std::string_view path) {
  if (const KindSuffix* match = MatchSuffix(path)) {
    return std::string(path.substr(0, path.size() - match->suffix.size()));
  }
  std::string_view name = FileName(path);
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::string(path);
  return std::string(path.substr(0, path.size() - (name.size() - dot)));
}

std::string ShortName(std::string_view path) {
  return std::string(FileName(StripExtension(path)));
}

}  // namespace engine::asset_paths
