#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The bundle container (docs/formats.md, "Bundles"): a zip archive holding "bundle.json",
// which names the bundle, its dependencies and its assets, plus one entry per asset.
namespace engine::bundle_format {

inline constexpr int kFormatVersion = 1;
inline constexpr const char* kInfoEntry = "bundle.json";
// The one asset of the platform-named manifest bundle.
inline constexpr const char* kManifestAssetPath = "assetbundlemanifest";
inline constexpr const char* kManifestKind = "manifest";

struct AssetEntry {
  std::string kind;
  std::string entry;
};

struct BundleInfo {
  std::string name;
  std::vector<std::string> dependencies;
  bool scenes = false;
  // Lower-case asset path -> kind and archive entry.
  std::map<std::string, AssetEntry> assets;
};

// The dependency table of the manifest asset: bundle name -> direct dependencies.
using DependencyTable = std::map<std::string, std::vector<std::string>>;

// Reads "bundle.json"; false with `error` saying what is wrong. Names and asset paths come
// back lower-case.
bool ParseBundleInfo(const std::vector<uint8_t>& json, BundleInfo& out, std::string& error);
std::string WriteBundleInfo(const BundleInfo& info);

bool ParseDependencyTable(const std::vector<uint8_t>& json, DependencyTable& out,
                          std::string& error);
std::string WriteDependencyTable(const DependencyTable& table);

// The archive entry that holds an asset: "assets/" + its path, apart from "bundle.json".
std::string EntryForAsset(const std::string& assetPath);

}  // namespace engine::bundle_format
