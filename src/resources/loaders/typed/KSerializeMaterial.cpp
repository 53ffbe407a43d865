/*
 * Reads a JSON asset into a KSerializeMaterial and registers the reader for that asset kind.
 * LoadSerializeMaterial parses the bytes, fills the object with the help of TextMember and
 * ReadProperty, and gives it to the current ObjectStore as the last step. A member of the wrong
 * kind throws, while an absent one keeps its default.
 */
#include "resources/loaders/typed/KSerializeMaterial.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>

#include "platform/engine/assets/AssetKinds.h"
#include "platform/engine/core/ObjectStore.h"

namespace orvessa {

namespace {

using nlohmann::json;

constexpr const char* kKind = "serializematerial";

// Absent and null differ: without the key the text is empty, but {"PropName": null} throws because
// null is not a string.
std::string TextMember(const json& data, const char* key) {
  auto found = data.find(key);
  if (found == data.end()) return {};
  if (!found->is_string())
    throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
  return found->get<std::string>();
}

KSerializeMaterialProperty ReadProperty(const json& item) {
  if (!item.is_object()) throw std::invalid_argument("a property is not an object");
  KSerializeMaterialProperty property;
  if (auto type = item.find("Type"); type != item.end()) {
    // The range is tested on 64 bits before the cast, since 4294967296 cut to 32 bits would become
    // 0 and pass for Texture. A number in range without a ShaderType name, such as 9, is accepted
    // here and skipped later by MaterialLoader.
    if (!type->is_number_integer() || type->get<int64_t>() < INT32_MIN ||
        type->get<int64_t>() > INT32_MAX) {
      throw std::invalid_argument("\"Type\" must be a whole number, got " + type->dump());
    }
    property.Type = static_cast<ShaderType>(type->get<int32_t>());
  }
  property.PropName = TextMember(item, "PropName");
  property.PropValue = TextMember(item, "PropValue");
  return property;
}

// Builds the object off the store and hands it over complete, so a malformed asset (the reader
// throws, the asset kinds log it) leaves nothing behind.
engine::Object* LoadSerializeMaterial(const engine::AssetSource& source) {
  const json data = json::parse(source.Bytes());
  if (!data.is_object()) throw std::invalid_argument("the asset is not a JSON object");
  auto material = std::make_unique<KSerializeMaterial>(source.Name());
  material->MaterialName = TextMember(data, "MaterialName");
  material->ShaderName = TextMember(data, "ShaderName");
  material->ShaderPath = TextMember(data, "ShaderPath");
  if (auto props = data.find("Props"); props != data.end()) {
    if (!props->is_array()) throw std::invalid_argument("\"Props\" is not a list");
    for (const json& item : *props) material->Props.push_back(ReadProperty(item));
  }
  engine::ObjectStore* store = engine::ObjectStore::Current();
  // With no store to own it, the object is freed by its unique_ptr and the load gives null.
  if (!store) return nullptr;
  return store->Adopt(std::move(material));
}

}  // namespace

void RegisterSerializeMaterialAssetKind() {
  if (!engine::AssetKinds::IsRegistered(kKind)) {
    engine::AssetKinds::Register(kKind, LoadSerializeMaterial);
  }
}

}  // namespace orvessa
