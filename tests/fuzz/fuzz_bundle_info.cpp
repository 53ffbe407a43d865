// The readers of a bundle's "bundle.json" and of the manifest bundle's dependency table, on
// arbitrary bytes. What one of them accepts must survive being written and read again.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/engine/assets/BundleFormat.h"

namespace format = engine::bundle_format;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// Equal sizes plus a match in b for each path of a make the two asset maps equal, so b needs no
// walk of its own. With paths {x, y} against {x, z} the sizes agree, but the lookup of y fails.
bool SameInfo(const format::BundleInfo& a, const format::BundleInfo& b) {
  if (a.name != b.name || a.dependencies != b.dependencies || a.scenes != b.scenes ||
      a.assets.size() != b.assets.size()) {
    return false;
  }
  for (const auto& [path, asset] : a.assets) {
    auto found = b.assets.find(path);
    if (found == b.assets.end() || found->second.kind != asset.kind ||
        found->second.entry != asset.entry) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceEngineLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> input(data, data + size);
  std::string error;

  format::BundleInfo info;
  // Input that the reader refuses is no failure here; the checks hold only for what it accepts.
  if (format::ParseBundleInfo(input, info, error)) {
    // The second read fills a fresh object, so a field lost in writing can't be hidden by a value
    // left from the first read.
    format::BundleInfo again;
    fuzz_support::Require(
        format::ParseBundleInfo(Bytes(format::WriteBundleInfo(info)), again, error),
        "a written bundle.json reads back");
    fuzz_support::Require(SameInfo(info, again), "a written bundle.json reads back the same");
  }

  // The same bytes are tried as a dependency table too, whether or not they passed as bundle info.
  format::DependencyTable table;
  if (format::ParseDependencyTable(input, table, error)) {
    format::DependencyTable again;
    fuzz_support::Require(
        format::ParseDependencyTable(Bytes(format::WriteDependencyTable(table)), again, error),
        "a written dependency table reads back");
    fuzz_support::Require(again == table, "a written dependency table reads back the same");
  }
  return 0;
}
