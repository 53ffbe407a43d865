/*
 * Settles which asset a short name stands for when it matches several paths. Without a type test
 * the number of paths decides and an ambiguous name loads nothing; with one, the loaded objects
 * decide.
 */
#include "platform/engine/assets/AssetLookup.h"

#include "platform/engine/app/Debug.h"

namespace engine::asset_lookup {

namespace {

std::string JoinPaths(const std::vector<std::string>& paths) {
  std::string joined;
  for (const std::string& path : paths) joined += (joined.empty() ? "'" : ", '") + path + "'";
  return joined;
}

}  // namespace

Object* PickAsset(const std::vector<std::string>& candidates,
                  const std::function<Object*(const std::string& path)>& load, Accepts accepts,
                  const std::function<std::string()>& what) {
  if (candidates.empty()) return nullptr;
  if (!accepts) {
    if (candidates.size() == 1) return load(candidates.front());
    Debug::LogError(what() + " stands for several assets (" + JoinPaths(candidates) +
                    "); use the full path");
    return nullptr;
  }
  Object* chosen = nullptr;
  std::vector<std::string> matching;
  // The loop goes on after a match to detect a second one. If bg.png loads as a texture and
  // bg.sprite.json as a sprite, a sprite test leaves one match. Candidates that fail to load are
  // passed over.
  for (const std::string& path : candidates) {
    Object* asset = load(path);
    if (asset && accepts(asset)) {
      chosen = asset;
      matching.push_back(path);
    }
  }
  if (matching.size() > 1) {
    Debug::LogError(what() + " stands for several assets of the type asked for (" +
                    JoinPaths(matching) + "); use the full path");
    return nullptr;
  }
  return chosen;
}

}  // namespace engine::asset_lookup
