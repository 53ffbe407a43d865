#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/serial/SerializationContext.h"

namespace engine {

class SceneObject;

// The parsed JSON of loaded template assets, so that instantiating one builds straight from
// it instead of writing the loaded tree out again. A template asset is treated as read-only
// below its root: the root's own name, active flag, tag, layer and placement are taken from
// the live object at each instantiate, but changes made to its components or children are
// not seen by copies.
class TemplateCache {
 public:
  struct Entry {
    std::shared_ptr<const nlohmann::json> tree;  // the document's "root"
    std::string sourceName;
    // Resolves the template's assets for copies: the assets found at load first (they stay
    // the same objects while they live), then the original resolver.
    AssetResolver resolver;
  };

  // Keeps `entry` for `root` while the object lives.
  static void Remember(const SceneObject& root, Entry entry);
  // nullptr when the object is not a cached template (or is gone).
  static std::shared_ptr<const Entry> Find(const SceneObject& root);
  static void Forget(const SceneObject& root);
  static size_t Count();
};

}  // namespace engine
