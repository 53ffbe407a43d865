#pragma once

namespace engine {
class AssetSource;
class Object;
}  // namespace engine

namespace engine::text {

inline constexpr const char* kFontAssetKind = "sdffont";

// Reads a ".sdffont.json" font asset (the format is described at FontAsset) into the current
// object store; none, with a log line naming the asset and the fault, when the file is bad.
Object* LoadFontAsset(const AssetSource& source);

}  // namespace engine::text
