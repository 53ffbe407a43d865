/*
 * Builds bundle urls and derives asset names from them by plain string work, reading the extension
 * and the editor switch through EngineConfigs at each call. BundleUrlScratch lends one static
 * string to the outermost user and gives nested users their own.
 */
#include "resources/loaders/BundleAssetNames.h"

#include "core/entry/EngineConfigs.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/AsciiText.h"

namespace orvessa {

namespace {

std::string& SharedScratch() {
  static std::string scratch;
  return scratch;
}

bool& SharedScratchInUse() {
  static bool inUse = false;
  return inUse;
}

}  // namespace

bool BundleAssetNames::IsEditorLoadAsset() {
  return engine::Application::IsEditor() &&
         EngineConfigs::GetConfigInt(engine_config_keys::kCorvaneSection, "IsEditorLoadAsset", 0) !=
             0;
}

void BundleAssetNames::BundleUrlOf(const std::string& path, std::string& url) {
  url.assign(path);
  if (!IsEditorLoadAsset()) url += EngineConfigs::GetConfig(engine_config_keys::AssetBundleExt);
}

std::string BundleAssetNames::AssetNameOf(const std::string& url) {
  const size_t slash = url.find_last_of("/\\");
  const std::string fileName = slash == std::string::npos ? url : url.substr(slash + 1);
  return engine::ascii::ToLower(WithoutLastExtension(fileName));
}

std::string BundleAssetNames::WithoutLastExtension(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder, so "v1.2/icon" comes back whole, while
  // "ui/bg.png.bytes" loses just ".bytes".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

BundleUrlScratch::BundleUrlScratch() : owner_(!SharedScratchInUse()) {
  text_ = owner_ ? &SharedScratch() : &own_;
  if (owner_) SharedScratchInUse() = true;
}

BundleUrlScratch::~BundleUrlScratch() {
  // A nested scratch is not the owner, so its end leaves the outer one's claim in place.
  if (owner_) SharedScratchInUse() = false;
}

// The returned text is overwritten by the next call and must not be used once this scratch is
// destroyed.
const std::string& BundleUrlScratch::Of(const std::string& path) {
  BundleAssetNames::BundleUrlOf(path, *text_);
  return *text_;
}

}  // namespace orvessa
