#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/assets/AssetLookup.h"
#include "platform/engine/core/Object.h"

namespace engine {

class AssetBundle;

// What a loader is given: the asset's path, name and bytes, and a way to reach the other
// assets it refers to (through its bundle and the bundle's loaded dependencies, or through
// the resources folder).
class AssetSource {
 public:
  // Finds an asset by the path written in another asset's data; `accepts` (may be null)
  // keeps only assets of the type the caller wants.
  using Resolver = std::function<Object*(const std::string& path, asset_lookup::Accepts accepts)>;

  AssetSource(std::string path, std::string name, const std::vector<uint8_t>& bytes,
              AssetBundle* bundle, std::string origin, Resolver resolver);

  // Lower-case asset path in a bundle; the path as asked for in the resources folder.
  const std::string& Path() const { return path_; }
  // The name the loaded object takes: the file name without folder and extension.
  const std::string& Name() const { return name_; }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::string Text() const { return std::string(bytes_.begin(), bytes_.end()); }
  // The bundle the asset comes from; none for the resources folder.
  AssetBundle* Bundle() const { return bundle_; }
  // "bundle 'ui/login'" or "the resources folder", for log lines.
  const std::string& Origin() const { return origin_; }
  // "asset 'ui/login/bg.png' of bundle 'ui/login'", for log lines.
  std::string Describe() const;

  // Another asset by its path as written in this asset's data; none when it cannot be found.
  Object* Resolve(const std::string& path) const;
  template <class T>
  T* ResolveAs(const std::string& path) const {
    return resolver_ ? dynamic_cast<T*>(resolver_(path, &asset_lookup::IsA<T>)) : nullptr;
  }

 private:
  std::string path_;
  std::string name_;
  const std::vector<uint8_t>& bytes_;
  AssetBundle* bundle_;
  std::string origin_;
  Resolver resolver_;
};

// The closed table of asset kinds: kind name -> loader. A loader makes its object in the
// current store, named source.Name(), or returns nullptr after logging why. Kinds not in the
// table are refused. Built in: text, texture, sprite, atlas, material, shader, audio, font,
// manifest; other modules add theirs (templates, scenes, animation data) through Register.
class AssetKinds {
 public:
  using Loader = std::function<Object*(const AssetSource& source)>;

  // False (logged) when the kind is empty, has a loader already, or the loader is empty.
  static bool Register(const std::string& kind, Loader loader);
  static bool IsRegistered(const std::string& kind);
  // Sorted.
  static std::vector<std::string> Kinds();

  // Runs the kind's loader. An unknown kind, or a loader that throws on malformed data, gives
  // one log line naming the asset and where it comes from, and nullptr.
  static Object* Load(const std::string& kind, const AssetSource& source);
};

}  // namespace engine
