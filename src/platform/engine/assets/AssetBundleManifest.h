#pragma once

#include <string>
#include <vector>

#include "platform/engine/assets/BundleFormat.h"
#include "platform/engine/core/Object.h"

namespace engine {

// The dependency table of a set of bundles, the one asset of the platform-named manifest
// bundle. Bundle names are compared lower-case.
class AssetBundleManifest : public Object {
 public:
  AssetBundleManifest(std::string name, bundle_format::DependencyTable table);

  // Every bundle of the table, sorted.
  std::vector<std::string> GetAllAssetBundles() const;
  // The bundles this one names itself; empty for a bundle the table does not know.
  std::vector<std::string> GetDirectDependencies(const std::string& bundleName) const;
  // Every bundle needed to load this one, each once, each after the bundles it needs itself,
  // so loading them in this order works. A cycle is broken where it closes, with a log line.
  std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;

  const char* TypeName() const override { return "AssetBundleManifest"; }

 private:
  bundle_format::DependencyTable table_;
};

}  // namespace engine
