#include "platform/engine/assets/BundleFormat.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/AsciiText.h"

namespace engine::bundle_format {

using nlohmann::json;

namespace {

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

std::string NotAList(const char* key) {
  return std::string("\"") + key + "\" is not a list";
}

// One item of a list of bundle names: a text (`item`; nullptr for any other value) that is a
// safe relative path, kept in lower case.
bool AddListedName(const std::string* item, const char* key, std::vector<std::string>& out,
                   std::string& error) {
  if (!item || !asset_paths::IsCanonicalRelativePath(*item)) {
    error = std::string("\"") + key + "\" holds something that is not a bundle name";
    return false;
  }
  out.push_back(ascii::ToLower(*item));
  return true;
}

bool ReadNameList(const json& parent, const char* key, std::vector<std::string>& out,
                  std::string& error) {
  out.clear();
  auto found = parent.find(key);
  if (found == parent.end()) return true;
  if (!found->is_array()) {
    error = NotAList(key);
    return false;
  }
  for (const json& item : *found) {
    if (!AddListedName(item.is_string() ? item.get_ptr<const std::string*>() : nullptr, key, out,
                       error)) {
      return false;
    }
  }
  return true;
}

// A member of "bundle.json" as the reader met it: whether it is there, whether its value has
// the expected type, and that value. A member given twice counts with its last value, as in
// any JSON object.
template <class T>
struct Member {
  bool present = false;
  bool typed = false;
  T value{};

  void Set(bool isTyped, T given = T{}) {
    present = true;
    typed = isTyped;
    value = std::move(given);
  }
};

struct RawAsset {
  bool isObject = false;
  Member<std::string> type;
  Member<std::string> entry;
};

// Reads "bundle.json" in one pass, keeping only the members the bundle needs: the whole
// document is never built, which made up most of the cost of opening a small bundle.
// Everything is checked afterwards, in Check, in the order and with the words of the rules.
class BundleInfoReader final : public nlohmann::json_sax<json> {
 public:
  bool null() override { return Scalar(Value::Other); }
  bool boolean(bool value) override {
    flag_ = value;
    return Scalar(Value::Boolean);
  }
  bool number_integer(number_integer_t value) override {
    number_ = value;
    return Scalar(Value::Integer);
  }
  bool number_unsigned(number_unsigned_t value) override {
    number_ = static_cast<int64_t>(value);
    return Scalar(Value::Integer);
  }
  bool number_float(number_float_t /*value*/, const string_t& /*text*/) override {
    return Scalar(Value::Other);
  }
  bool string(string_t& value) override {
    text_ = &value;
    return Scalar(Value::Text);
  }
  bool binary(binary_t& /*value*/) override { return Scalar(Value::Other); }
  bool start_object(std::size_t /*size*/) override {
    stack_.push_back(Open(Value::Object));
    return true;
  }
  bool end_object() override {
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t /*size*/) override {
    stack_.push_back(Open(Value::Array));
    return true;
  }
  bool end_array() override {
    stack_.pop_back();
    return true;
  }
  bool key(string_t& name) override {
    if (stack_.empty()) return true;
    switch (stack_.back()) {
      case Where::Top:
        topKey_ = TopKeyOf(name);
        break;
      case Where::Assets:
        asset_ = &assets_.value[name];
        *asset_ = RawAsset{};
        break;
      case Where::Asset:
        assetKey_ = name == "type"    ? AssetKey::Type
                    : name == "entry" ? AssetKey::Entry
                                      : AssetKey::None;
        break;
      default:
        break;
    }
    return true;
  }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& /*error*/) override {
    return false;
  }

  bool Check(BundleInfo& out, std::string& error);

 private:
  enum class Value { Object, Array, Text, Integer, Boolean, Other };
  // The containers the reader is in: the document, its lists and objects that matter, and
  // anything else it passes over.
  enum class Where { Top, Dependencies, Assets, Asset, Skip };
  enum class TopKey { None, Format, Name, Dependencies, Scenes, Assets };
  enum class AssetKey { None, Type, Entry };

  static TopKey TopKeyOf(const std::string& name) {
    if (name == "format") return TopKey::Format;
    if (name == "name") return TopKey::Name;
    if (name == "dependencies") return TopKey::Dependencies;
    if (name == "scenes") return TopKey::Scenes;
    if (name == "assets") return TopKey::Assets;
    return TopKey::None;
  }

  bool Scalar(Value value) {
    Place(value);
    return true;
  }

  // A container starts: notes it where it stands and says what the reader is in now.
  Where Open(Value value) { return Place(value); }

  // Takes a value where it stands; for a container, returns what the reader is in inside it.
  Where Place(Value value) {
    if (stack_.empty()) {
      rootIsObject_ = value == Value::Object;
      return rootIsObject_ ? Where::Top : Where::Skip;
    }
    switch (stack_.back()) {
      case Where::Top:
        return PlaceMember(value);
      case Where::Dependencies:
        dependencies_.value.push_back(
            value == Value::Text ? std::optional<std::string>(std::move(*text_)) : std::nullopt);
        return Where::Skip;
      case Where::Assets:
        asset_->isObject = value == Value::Object;
        return asset_->isObject ? Where::Asset : Where::Skip;
      case Where::Asset:
        if (assetKey_ == AssetKey::Type) asset_->type.Set(value == Value::Text, TextOr(value));
        if (assetKey_ == AssetKey::Entry) asset_->entry.Set(value == Value::Text, TextOr(value));
        return Where::Skip;
      case Where::Skip:
        return Where::Skip;
    }
    return Where::Skip;
  }

  Where PlaceMember(Value value) {
    switch (topKey_) {
      case TopKey::Format:
        format_.Set(value == Value::Integer, value == Value::Integer ? number_ : 0);
        break;
      case TopKey::Name:
        name_.Set(value == Value::Text, TextOr(value));
        break;
      case TopKey::Scenes:
        scenes_.Set(value == Value::Boolean, value == Value::Boolean && flag_);
        break;
      case TopKey::Dependencies:
        dependencies_.Set(value == Value::Array);
        if (value == Value::Array) return Where::Dependencies;
        break;
      case TopKey::Assets:
        assets_.Set(value == Value::Object);
        if (value == Value::Object) return Where::Assets;
        break;
      case TopKey::None:
        break;
    }
    return Where::Skip;
  }

  std::string TextOr(Value value) const { return value == Value::Text ? std::move(*text_) : ""; }

  std::vector<Where> stack_;
  bool rootIsObject_ = false;
  TopKey topKey_ = TopKey::None;
  AssetKey assetKey_ = AssetKey::None;
  RawAsset* asset_ = nullptr;
  // The scalar being placed.
  string_t* text_ = nullptr;
  int64_t number_ = 0;
  bool flag_ = false;

  Member<int64_t> format_;
  Member<std::string> name_;
  Member<std::vector<std::optional<std::string>>> dependencies_;
  Member<bool> scenes_;
  // By the key as written; ordered as the document's object is.
  Member<std::map<std::string, RawAsset>> assets_;
};

bool BundleInfoReader::Check(BundleInfo& out, std::string& error) {
  if (!rootIsObject_) {
    error = "not a JSON object";
    return false;
  }
  if (!format_.present || !format_.typed) {
    error = "no \"format\" number";
    return false;
  }
  if (format_.value != kFormatVersion) {
    error = "unsupported format " + std::to_string(format_.value) +
            " (supported: " + std::to_string(kFormatVersion) + ")";
    return false;
  }
  if (!name_.present || !name_.typed || !asset_paths::IsCanonicalRelativePath(name_.value)) {
    error = "no valid \"name\"";
    return false;
  }
  BundleInfo info;
  info.name = ascii::ToLower(name_.value);
  if (dependencies_.present) {
    if (!dependencies_.typed) {
      error = NotAList("dependencies");
      return false;
    }
    for (const std::optional<std::string>& item : dependencies_.value) {
      if (!AddListedName(item ? &*item : nullptr, "dependencies", info.dependencies, error)) {
        return false;
      }
    }
  }
  if (scenes_.present) {
    if (!scenes_.typed) {
      error = "\"scenes\" is not true or false";
      return false;
    }
    info.scenes = scenes_.value;
  }
  if (!assets_.present || !assets_.typed) {
    error = "no \"assets\" object";
    return false;
  }
  for (auto& [key, asset] : assets_.value) {
    if (!asset.isObject || !asset.type.present || !asset.entry.present || !asset.type.typed ||
        !asset.entry.typed) {
      error = "asset \"" + key + "\" needs \"type\" and \"entry\" texts";
      return false;
    }
    if (!asset_paths::IsCanonicalRelativePath(asset.entry.value)) {
      error = "asset \"" + key + "\" names the unsafe entry \"" + asset.entry.value + "\"";
      return false;
    }
    std::string path = ascii::ToLower(key);
    if (path.empty() || !info.assets
                             .emplace(std::move(path), AssetEntry{std::move(asset.type.value),
                                                                  std::move(asset.entry.value)})
                             .second) {
      error = "asset path \"" + key + "\" is empty or listed twice";
      return false;
    }
  }
  out = std::move(info);
  return true;
}

}  // namespace

bool ParseBundleInfo(const std::vector<uint8_t>& bytes, BundleInfo& out, std::string& error) {
  BundleInfoReader reader;
  const char* first = reinterpret_cast<const char*>(bytes.data());
  if (!json::sax_parse(first, first + bytes.size(), &reader)) {
    error = "not valid JSON";
    return false;
  }
  return reader.Check(out, error);
}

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

std::string EntryForAsset(const std::string& assetPath) {
  return "assets/" + assetPath;
}

}  // namespace engine::bundle_format
