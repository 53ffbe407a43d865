#include "platform/engine/assets/AssetPaths.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/AsciiText.h"

namespace engine::asset_paths {

namespace {

namespace fs = std::filesystem;

struct KindSuffix {
  std::string_view suffix;
  std::string_view kind;
};

// Compound suffixes come first so that ".prefab.json" wins over ".json".
constexpr std::array<KindSuffix, 21> kKindSuffixes{{
    {".prefab.json", "template"},
    {".scene.json", "scene"},
    {".anim.json", "animation"},
    {".controller.json", "animator"},
    {".smat.json", "serializematerial"},
    {".mat.json", "material"},
    {".shader.json", "shader"},
    {".sprite.json", "sprite"},
    {".atlas.json", "atlas"},
    {".spriteatlas", "atlas"},
    {".texture.json", "texture"},
    {".font.json", "font"},
    {".sdffont.json", "sdffont"},
    {".mat", "material"},
    {".prefab", "template"},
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

// Whether any '/'-separated segment of the path satisfies `match`.
template <class Match>
bool HasSegment(std::string_view path, Match match) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (match(path.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

// The path for a log line: a NUL would cut the line short.
std::string Printable(std::string_view path) {
  std::string text;
  for (const char c : path) {
    if (c == '\0') {
      text += "\\0";
    } else {
      text += c;
    }
  }
  return text;
}

// Absolute, with symbolic links resolved as far as the path exists and "." / ".." folded;
// none when the file system cannot tell.
std::optional<fs::path> Normalised(const fs::path& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  if (error) return std::nullopt;
  fs::path canonical = fs::weakly_canonical(absolute, error);
  if (error) return std::nullopt;
  canonical = canonical.lexically_normal();
  // "/a/b/" and "/a/b" are the same folder.
  if (!canonical.has_filename() && canonical.has_parent_path() &&
      canonical != canonical.root_path()) {
    canonical = canonical.parent_path();
  }
  return canonical;
}

// Whether `full` is `base` or lies below it, segment by segment ("/a/bc" is not below "/a/b").
bool IsWithin(const fs::path& full, const fs::path& base) {
  auto fullIt = full.begin();
  for (auto baseIt = base.begin(); baseIt != base.end(); ++baseIt, ++fullIt) {
    if (fullIt == full.end() || *fullIt != *baseIt) return false;
  }
  return true;
}

}  // namespace

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
  return !HasSegment(path, [](std::string_view segment) { return segment == ".."; });
}

bool IsCanonicalRelativePath(std::string_view path) {
  // A trailing '/' (a folder entry) leaves an empty last segment: refused as well.
  return IsSafeRelativePath(path) && !HasSegment(path, [](std::string_view segment) {
           return segment.empty() || segment == ".";
         });
}

bool IsPlainName(std::string_view name) {
  constexpr std::size_t kMaxLength = 64;
  if (name.empty() || name.size() > kMaxLength) return false;
  for (const char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_' && c != '-') return false;
  }
  return true;
}

bool CheckPlainName(std::string_view name, std::string_view who) {
  if (IsPlainName(name)) return true;
  std::string shown;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      constexpr char kHex[] = "0123456789abcdef";
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xf];
    } else {
      shown += c;
    }
  }
  Debug::LogError(std::string(who) + ": refused the name '" + shown +
                  "': a name in an asset path is 1 to 64 ASCII letters, digits, '_' or '-'");
  return false;
}

bool CheckRelativePath(std::string_view path, std::string_view who) {
  if (IsSafeRelativePath(path)) return true;
  Debug::LogError(std::string(who) + ": refused the path '" + Printable(path) +
                  "': relative paths stay below their root (no absolute path, '..', '\\', ':' "
                  "or NUL)");
  return false;
}

namespace {

// Whether `path`, normalised, lies within one of `roots`; with `strictly`, a root itself does
// not count.
bool LiesInRoots(std::string_view path, const std::vector<std::string>& roots, bool strictly) {
  if (path.empty() || path.find('\0') != std::string_view::npos) return false;
  const std::optional<fs::path> full = Normalised(fs::path(std::string(path)));
  if (!full) return false;
  for (const std::string& root : roots) {
    if (root.empty() || root.find('\0') != std::string::npos) continue;
    const std::optional<fs::path> base = Normalised(fs::path(root));
    if (base && IsWithin(*full, *base) && !(strictly && *full == *base)) return true;
  }
  return false;
}

}  // namespace

bool IsInsideRoots(std::string_view path, const std::vector<std::string>& roots) {
  return LiesInRoots(path, roots, false);
}

bool IsBelowRoots(std::string_view path, const std::vector<std::string>& roots) {
  return LiesInRoots(path, roots, true);
}

bool CheckInsideRoots(std::string_view path, const std::vector<std::string>& roots,
                      std::string_view who) {
  if (IsInsideRoots(path, roots)) return true;
  Debug::LogError(std::string(who) + ": refused the path '" + Printable(path) +
                  "': it lies outside the application's folders");
  return false;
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
