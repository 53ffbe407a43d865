/*
 * Answers dependency queries from the table the object holds. Queried names are lower-cased but
 * table keys are matched as they stand, so the keys must be lower-case already. The full
 * dependency list comes from a depth-first walk whose state lives for one call.
 */
#include "platform/engine/assets/AssetBundleManifest.h"

#include <algorithm>
#include <set>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/AsciiText.h"

namespace engine {

namespace {

// Lists a bundle after its own dependencies. With a -> b, c and b -> c, a walk from a gives c, b:
// c is finished under b and skipped when a reaches it.
struct DependencyWalk {
  const bundle_format::DependencyTable& table;
  std::vector<std::string> path;  // the bundles being visited, outermost first
  std::set<std::string> done;
  std::vector<std::string> order;

  void Visit(const std::string& bundle) {
    auto found = table.find(bundle);
    if (found == table.end()) return;
    for (const std::string& dependency : found->second) {
      if (done.count(dependency)) continue;
      // A dependency still on the path is unfinished; following it would recurse without end. The
      // root starts on the path, so a cycle back to it is caught too.
      if (std::find(path.begin(), path.end(), dependency) != path.end()) {
        std::string cycle;
        for (auto it = std::find(path.begin(), path.end(), dependency); it != path.end(); ++it) {
          cycle += *it + " -> ";
        }
        Debug::LogError("AssetBundleManifest: dependency cycle " + cycle + dependency + "; '" +
                        bundle + "' is loaded without waiting for '" + dependency + "'");
        continue;
      }
      path.push_back(dependency);
      Visit(dependency);
      path.pop_back();
      done.insert(dependency);
      // Added by the parent's loop, so a dependency without a table entry is still listed.
      order.push_back(dependency);
    }
  }
};

}  // namespace

AssetBundleManifest::AssetBundleManifest(std::string name, bundle_format::DependencyTable table)
    : Object(std::move(name)), table_(std::move(table)) {}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const auto& [name, dependencies] : table_) names.push_back(name);
  return names;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(
    const std::string& bundleName) const {
  auto found = table_.find(ascii::ToLower(bundleName));
  return found == table_.end() ? std::vector<std::string>() : found->second;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(
    const std::string& bundleName) const {
  const std::string root = ascii::ToLower(bundleName);
  DependencyWalk walk{table_, {root}, {}, {}};
  walk.Visit(root);
  return walk.order;
}

}  // namespace engine
