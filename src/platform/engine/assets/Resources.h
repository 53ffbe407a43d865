#pragma once

#include <memory>
#include <string>

#include "platform/engine/assets/AssetLookup.h"
#include "platform/engine/assets/AssetRequest.h"
#include "platform/engine/core/AsyncOperation.h"

namespace engine {

// The resources folder given to the player: assets loaded by their path relative to it,
// without extension ("Materials/UI/ImageMatGrey", "AppConfigs"), ignoring case. The kind
// comes from the file's extension (table in docs/formats.md). A path naming several files
// ("Icon.png" and "Icon.sprite.json") needs a typed load to pick one. The same object is
// returned while it lives.
class Resources {
 public:
  // Clears what was loaded from the previous folder (those objects stay alive).
  static void SetFolder(const std::string& folder);
  static const std::string& GetFolder();

  // nullptr when nothing matches (quietly), or after a log line for a path with "..", an
  // absolute path, no folder set, several matches, or unreadable data.
  static Object* Load(const std::string& path);
  template <class T>
  static T* Load(const std::string& path) {
    return dynamic_cast<T*>(Load(path, &asset_lookup::IsA<T>));
  }
  // The load runs when the operation comes due on a later frame (at once without a queue).
  static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
  template <class T>
  static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path) {
    return LoadAsync(path, &asset_lookup::IsA<T>);
  }

  // Destroys an asset loaded from the resources folder; the next load reads it again. Other
  // objects are refused with a log line.
  static void UnloadAsset(Object* asset);
  // Forgets destroyed assets. Headless there is no memory to hand back, so the operation only
  // finishes on the next frame, as callers expect.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

 private:
  static Object* Load(const std::string& path, asset_lookup::Accepts accepts);
  static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path,
                                                    asset_lookup::Accepts accepts);
};

}  // namespace engine
