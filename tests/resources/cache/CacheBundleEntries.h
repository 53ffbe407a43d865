#pragma once

// The packer's bundle entries of a fixture's own assets, gathered for
// ResourceMgrFixture::PackCacheBundles. Header-only, so that any suite linking the cache's
// fixture can use it.

#include <string>
#include <vector>

namespace cache_test {

// The entries as the packer's pack.json lists them, each as `, {"name": ..., "files": [...]}`;
// Text() is what PackCacheBundles takes as its extra bundles.
class BundleEntries {
 public:
  // A bundle holding the one file, named after its path.
  BundleEntries& Own(const std::string& file) { return With(file, {file}); }
  // A bundle named `name` holding the files (a template and the assets it uses).
  BundleEntries& With(const std::string& name, const std::vector<std::string>& files) {
    text_ += R"(, {"name": ")" + name + R"(", "files": [)";
    for (size_t i = 0; i < files.size(); ++i) {
      text_ += (i == 0 ? "\"" : ", \"") + files[i] + "\"";
    }
    text_ += "]}";
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace cache_test
