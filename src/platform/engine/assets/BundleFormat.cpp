/*
 * Converts the two JSON texts of the bundle format, the bundle info and the manifest's dependency
 * table, to and from their structs. Both parsers run the bytes through ParseObject, check each
 * field before reading it and fill a local result that reaches the caller only when everything
 * passed. So after a false return `out` is unchanged and `error` holds the reason. The writers are
 * the counterparts and do no checking of their own.
 */
#include "platform/engine/assets/BundleFormat.h"

#include <nlohmann/json.hpp>

#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/AsciiText.h"

namespace engine::bundle_format {

using nlohmann::json;

namespace {

// Parsing runs with exceptions off, so bad input gives a discarded value instead of a throw. Both
// failures return a null json, which is why callers test is_object() and leave `error` as set
// here.
json ParseObject(const std::vector<uint8_t>& bytes, std::string& error) {
  json document = json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (document.is_discarded()) {
    error = "not valid JSON";
    return json();
  }
  if (!document.is_object()) {
    error = "not a JSON object";
    return json();
  }
  return document;
}

// A missing key counts as an empty list and succeeds. On failure `out` may hold the names read so
// far, so callers pass a list they drop on error.
bool ReadNameList(const json& parent, const char* key, std::vector<std::string>& out,
                  std::string& error) {
  out.clear();
  auto found = parent.find(key);
  if (found == parent.end()) return true;
  if (!found->is_array()) {
    error = std::string("\"") + key + "\" is not a list";
    return false;
  }
  for (const json& item : *found) {
    // is_string() has to come first, because get<std::string>() throws on any other JSON type.
    if (!item.is_string() || !asset_paths::IsCanonicalRelativePath(item.get<std::string>())) {
      error = std::string("\"") + key + "\" holds something that is not a bundle name";
      return false;
    }
    out.push_back(ascii::ToLower(item.get<std::string>()));
  }
  return true;
}

}  // namespace

bool ParseBundleInfo(const std::vector<uint8_t>& bytes, BundleInfo& out, std::string& error) {
  json document = ParseObject(bytes, error);
  if (!document.is_object()) return false;

  auto format = document.find("format");
  if (format == document.end() || !format->is_number_integer()) {
    error = "no \"format\" number";
    return false;
  }
  // Compared as 64 bits, so that a large number is not narrowed into a valid one: 4294967297 cut
  // to 32 bits would read as 1.
  if (format->get<int64_t>() != kFormatVersion) {
    error = "unsupported format " + std::to_string(format->get<int64_t>()) +
            " (supported: " + std::to_string(kFormatVersion) + ")";
    return false;
  }
  auto name = document.find("name");
  if (name == document.end() || !name->is_string() ||
      !asset_paths::IsCanonicalRelativePath(name->get<std::string>())) {
    error = "no valid \"name\"";
    return false;
  }
  BundleInfo info;
  info.name = ascii::ToLower(name->get<std::string>());
  if (!ReadNameList(document, "dependencies", info.dependencies, error)) return false;

  auto scenes = document.find("scenes");
  if (scenes != document.end()) {
    if (!scenes->is_boolean()) {
      error = "\"scenes\" is not true or false";
      return false;
    }
    info.scenes = scenes->get<bool>();
  }

  auto assets = document.find("assets");
  if (assets == document.end() || !assets->is_object()) {
    error = "no \"assets\" object";
    return false;
  }
  for (auto it = assets->begin(); it != assets->end(); ++it) {
    const json& value = it.value();
    // For a value that is no object both iterators become end(), so the single test below also
    // refuses entries such as "icon": 5.
    auto type = value.is_object() ? value.find("type") : value.end();
    auto entry = value.is_object() ? value.find("entry") : value.end();
    if (type == value.end() || entry == value.end() || !type->is_string() || !entry->is_string()) {
      error = "asset \"" + it.key() + "\" needs \"type\" and \"entry\" texts";
      return false;
    }
    if (!asset_paths::IsCanonicalRelativePath(entry->get<std::string>())) {
      error =
          "asset \"" + it.key() + "\" names the unsafe entry \"" + entry->get<std::string>() + "\"";
      return false;
    }
    // Keys are compared after lower-casing: "UI/Icon" and "ui/icon" both become "ui/icon", the
    // second emplace fails and the whole bundle info is refused. The entry name keeps its case.
    std::string path = ascii::ToLower(it.key());
    if (path.empty() ||
        !info.assets.emplace(path, AssetEntry{type->get<std::string>(), entry->get<std::string>()})
             .second) {
      error = "asset path \"" + it.key() + "\" is empty or listed twice";
      return false;
    }
  }
  out = std::move(info);
  return true;
}

// The struct's `kind` is stored under the key "type", the one ParseBundleInfo looks for. Both the
// map and the json object keep their keys sorted, so equal infos give equal text.
std::string WriteBundleInfo(const BundleInfo& info) {
  json assets = json::object();
  for (const auto& [path, asset] : info.assets) {
    assets[path] = {{"type", asset.kind}, {"entry", asset.entry}};
  }
  json document = {{"name", info.name},
                   {"format", kFormatVersion},
                   {"dependencies", info.dependencies},
                   {"scenes", info.scenes},
                   {"assets", assets}};
  return document.dump(2) + "\n";
}

bool ParseDependencyTable(const std::vector<uint8_t>& bytes, DependencyTable& out,
                          std::string& error) {
  json document = ParseObject(bytes, error);
  if (!document.is_object()) return false;
  auto bundles = document.find("bundles");
  if (bundles == document.end() || !bundles->is_object()) {
    error = "no \"bundles\" object";
    return false;
  }
  DependencyTable table;
  for (auto it = bundles->begin(); it != bundles->end(); ++it) {
    if (!it.value().is_object()) {
      error = "bundle \"" + it.key() + "\" is not an object";
      return false;
    }
    std::vector<std::string> dependencies;
    // ReadNameList knows only the key, so its message gets the bundle's name put in front. A
    // bundle without "dependencies" is kept with an empty list.
    if (!ReadNameList(it.value(), "dependencies", dependencies, error)) {
      error = "bundle \"" + it.key() + "\": " + error;
      return false;
    }
    table[ascii::ToLower(it.key())] = std::move(dependencies);
  }
  out = std::move(table);
  return true;
}

std::string WriteDependencyTable(const DependencyTable& table) {
  json bundles = json::object();
  for (const auto& [name, dependencies] : table) {
    bundles[name] = {{"dependencies", dependencies}};
  }
  return json{{"bundles", bundles}}.dump(2) + "\n";
}

// The path is joined as given, neither lower-cased nor checked. ParseBundleInfo later accepts the
// entry only if it is a canonical relative path.
std::string EntryForAsset(const std::string& assetPath) {
  return "assets/" + assetPath;
}

}  // namespace engine::bundle_format
