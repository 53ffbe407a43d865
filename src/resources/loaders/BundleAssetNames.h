#pragma once

#include <string>

#include "core/Internal.h"

namespace orvessa {

// How the asset loaders name what they load: the bundle of an asset is its path followed by
// the configured bundle extension ("AssetBundleExt"), and the asset inside it is the bundle
// file's name without that extension, in lower case ("ui/bg.png.bytes" holds "bg.png").
class ORVESSA_INTERNAL BundleAssetNames {
 public:
  // Whether the editor is asked to load raw assets instead of bundles (configuration
  // "IsEditorLoadAsset" of [Corvane] as an integer other than 0, in the editor only).
  static bool IsEditorLoadAsset();
  // `path` with the bundle extension appended (as it is, in the raw-asset mode), written into
  // `url`, whose storage is reused.
  static void BundleUrlOf(const std::string& path, std::string& url);
  // The file name of `url` without its last extension, in lower case.
  static std::string AssetNameOf(const std::string& url);
  // `path` without its last extension (the extension of the file name only).
  static std::string WithoutLastExtension(const std::string& path);
};

// A reusable text for building a bundle url without allocating once warm. Nested uses (a load
// started from a callback of another load) get a text of their own.
class ORVESSA_INTERNAL BundleUrlScratch {
 public:
  BundleUrlScratch();
  ~BundleUrlScratch();
  BundleUrlScratch(const BundleUrlScratch&) = delete;
  BundleUrlScratch& operator=(const BundleUrlScratch&) = delete;

  const std::string& Of(const std::string& path);

 private:
  std::string own_;
  std::string* text_;
  bool owner_;
};

}  // namespace orvessa
