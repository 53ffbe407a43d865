#pragma once

namespace orvessa {

// One setting of the engine configuration: where it lives and the value the client goes on
// with when the configuration does not give it.
template <class T>
struct EngineConfigKey {
  const char* section;
  const char* key;
  T defaultValue;
};

// Every setting the client itself reads, with its default. A setting that the built-in
// configuration text also gives has the same default here, for a game text that removes it.
namespace engine_config_keys {

inline constexpr const char* kCorvaneSection = "Corvane";
inline constexpr const char* kLuaSection = "Larkspan.Lua";

// The product folder of the resource layer, relative to the project folder in the editor.
inline constexpr EngineConfigKey<const char*> ProductRelPath{kCorvaneSection, "ProductRelPath",
                                                             "Product"};
inline constexpr EngineConfigKey<const char*> AssetBundleBuildRelPath{
    kCorvaneSection, "AssetBundleBuildRelPath", "Product/Bundles"};
inline constexpr EngineConfigKey<const char*> StreamingBundlesFolderName{
    kCorvaneSection, "StreamingBundlesFolderName", "Bundles"};
// The extension appended to bundle and script paths.
inline constexpr EngineConfigKey<const char*> AssetBundleExt{kCorvaneSection, "AssetBundleExt",
                                                             ".bytes"};
// The cipher key of a deployment. A secret has no default in code: without the setting the
// cipher falls back to the codec settings' key text, and the empty default is never used.
inline constexpr EngineConfigKey<const char*> CryptKey{kCorvaneSection, "CryptKey", ""};

// The folder of the game's scripts.
inline constexpr EngineConfigKey<const char*> LuaPath{kLuaSection, "LuaPath", ""};
// How shipped script files are packed (the modes of LuaModule's ScriptCompression).
inline constexpr EngineConfigKey<int> LuaCompress{kLuaSection, "LuaCompress", 0};
// Set on a device build: the logger then never takes the host for the editor.
inline constexpr EngineConfigKey<bool> NoEditor{kLuaSection, "NoEditor", false};

}  // namespace engine_config_keys

// The keys of section "Corvane" that have a lookup of their own; the key text is the
// member's name.
enum class CorvaneDefaultConfigs {
  AssetBundleExt = 0,
  ProductRelPath = 1,
  AssetBundleBuildRelPath = 2,
  StreamingBundlesFolderName = 3,
};

// "AssetBundleExt", ...; the empty text for a value outside the enumeration.
const char* CorvaneDefaultConfigsName(CorvaneDefaultConfigs key);

}  // namespace orvessa
