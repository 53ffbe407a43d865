/*
 * Turns the bytes of the built-in asset kinds into engine objects. AddBuiltinAssetKinds puts the
 * loaders into the kind table, and AssetKinds::Load calls them with an AssetSource. Most loaders
 * parse JSON, convert its values through the checked number readers, and reach other assets
 * through the source's resolver. Problems found by a loader's own checks go through Fail, while
 * wrong JSON types and missing required members throw to AssetKinds::Load. A reference that cannot
 * be found gives a warning and the object is still built.
 */
#include "platform/engine/assets/BuiltinAssetKinds.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetBundleManifest.h"
#include "platform/engine/assets/MediaHeaders.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/render/Font.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/serial/JsonValues.h"

// Loaders of the engine's own asset kinds; the data forms are described in docs/formats.md.
// Objects are built off the store and handed to it only when complete, so that malformed data
// (the JSON reader throws, AssetKinds::Load logs) leaves nothing behind.

namespace engine {

namespace {

using nlohmann::json;

Object* Fail(const AssetSource& source, const std::string& reason) {
  Debug::LogError("Cannot load " + source.Describe() + ": " + reason);
  return nullptr;
}

template <class T>
T* Keep(std::unique_ptr<T> object) {
  // Taken before the move, which leaves the unique_ptr empty. The store owns the object from then
  // on and the loader returns this plain pointer.
  T* raw = object.get();
  ObjectStore::Current()->Adopt(std::move(object));
  return raw;
}

json ParseJson(const AssetSource& source) {
  return json::parse(source.Bytes());
}

// A number converted to int or float, refused (thrown) when the type cannot hold it: JSON
// allows any size (1e300), and such a number is undefined as an int and infinity as a float.
// Fractions are cut towards zero for int, as the JSON reader's own conversion does.
template <class T>
T Number(const json& value, const char* what) {
  bool fits = false;
  if constexpr (std::is_same_v<T, float>) {
    fits = json_values::FitsFloat(value);
  } else {
    // The bounds are exclusive and one beyond the int range because the fraction is cut off
    // afterwards: 2147483647.5 passes and becomes 2147483647, while 2147483648 is refused.
    // is_number() comes first, so a string gets the message below and not the JSON reader's own
    // exception.
    fits = value.is_number() && value.get<double>() > -2147483649.0 &&
           value.get<double>() < 2147483648.0;
  }
  if (!fits) {
    throw std::invalid_argument(std::string(what) + " must be a number that fits a 32-bit " +
                                (std::is_same_v<T, float> ? "float" : "int") + ", got " +
                                value.dump());
  }
  return value.get<T>();
}

// The member `key` as a number, or `fallback` when it is absent.
template <class T>
T NumberOr(const json& data, const char* key, T fallback) {
  auto found = data.find(key);
  // The fallback stands in for an absent member only; one that is present but does not fit throws.
  return found == data.end() ? fallback : Number<T>(*found, key);
}

// Numbers from a JSON list: at least `minimum` of them, missing ones from `fallback`.
template <size_t N>
std::array<float, N> ReadNumbers(const json& list, size_t minimum,
                                 std::array<float, N> fallback = {}) {
  // The upper limit also keeps the loop below inside the array, which has N elements.
  if (!list.is_array() || list.size() < minimum || list.size() > N) {
    throw std::invalid_argument("expected a list of " + std::to_string(minimum) + " to " +
                                std::to_string(N) + " numbers, got " + list.dump());
  }
  for (size_t i = 0; i < list.size(); ++i) fallback[i] = Number<float>(list[i], "a list item");
  return fallback;
}

Vector2 ReadVector2(const json& list) {
  auto v = ReadNumbers<2>(list, 2);
  return {v[0], v[1]};
}

// Two numbers are enough and the rest are zero: [1, 2] reads as (1, 2, 0, 0).
Vector4 ReadVector4(const json& list) {
  auto v = ReadNumbers<4>(list, 2);
  return {v[0], v[1], v[2], v[3]};
}

// Alpha may be left out and is then 1: [1, 0, 0] reads as opaque red.
Color ReadColor(const json& list) {
  auto c = ReadNumbers<4>(list, 3, {0.0f, 0.0f, 0.0f, 1.0f});
  return {c[0], c[1], c[2], c[3]};
}

Rect ReadRect(const json& list) {
  auto r = ReadNumbers<4>(list, 4);
  return {r[0], r[1], r[2], r[3]};
}

// A member that maps names to values, or an empty object when it is absent.
const json& NamedValues(const json& data, const char* key) {
  // Static because a reference to it is returned. In the other case the reference points into
  // `data`, which must stay alive while the caller iterates.
  static const json empty = json::object();
  auto found = data.find(key);
  if (found == data.end()) return empty;
  if (!found->is_object())
    throw std::invalid_argument(std::string("\"") + key + "\" is not an object");
  return *found;
}

const char* PngFormatName(int colorType) {
  // Colour types with alpha (grey + alpha, RGBA) import as RGBA, the rest as RGB.
  return (colorType == 4 || colorType == 6) ? "RGBA32" : "RGB24";
}

Object* LoadText(const AssetSource& source) {
  return Keep(std::make_unique<TextAsset>(source.Name(), source.Bytes()));
}

Object* LoadTexture(const AssetSource& source) {
  // The content decides between the two forms, not the file extension. For a PNG, only the header
  // is read here, for the size and the format name; other bytes must be a JSON description.
  if (media::LooksLikePng(source.Bytes())) {
    media::PngHeader header;
    std::string error;
    if (!media::ReadPngHeader(source.Bytes(), header, error)) return Fail(source, error);
    return Keep(std::make_unique<Texture2D>(source.Name(), header.width, header.height,
                                            PngFormatName(header.colorType)));
  }
  json data = ParseJson(source);
  const int width = Number<int>(data.at("width"), "width");
  const int height = Number<int>(data.at("height"), "height");
  // Number only proves that the value fits an int, so zero and negative sizes are refused here.
  if (width <= 0 || height <= 0) {
    return Fail(source, "texture size " + std::to_string(width) + "x" + std::to_string(height) +
                            " is not valid");
  }
  return Keep(std::make_unique<Texture2D>(source.Name(), width, height,
                                          data.value("format", std::string("RGBA32"))));
}

// Shared by LoadSprite and LoadAtlas. The sprite is returned outside the store, so the atlas
// loader can still drop it when a later item is malformed.
std::unique_ptr<Sprite> ReadSprite(const json& data, const AssetSource& source,
                                   const std::string& defaultName) {
  const std::string texturePath = data.value("texture", std::string());
  Texture2D* texture = texturePath.empty() ? nullptr : source.ResolveAs<Texture2D>(texturePath);
  if (!texturePath.empty() && !texture) {
    Debug::LogWarning("Sprite of " + source.Describe() + ": texture '" + texturePath +
                      "' not found; the sprite has no texture");
  }
  // An explicit rect wins; otherwise the sprite covers its whole texture, so a 64x32 texture gives
  // (0, 0, 64, 32). With neither, the default Rect stays.
  Rect rect;
  if (data.contains("rect")) {
    rect = ReadRect(data["rect"]);
  } else if (texture) {
    rect = Rect(0.0f, 0.0f, static_cast<float>(texture->GetWidth()),
                static_cast<float>(texture->GetHeight()));
  }
  const Vector2 pivot = data.contains("pivot") ? ReadVector2(data["pivot"]) : Vector2(0.5f, 0.5f);
  const Vector4 border = data.contains("border") ? ReadVector4(data["border"]) : Vector4();
  return std::make_unique<Sprite>(data.value("name", defaultName), texture, rect, pivot,
                                  NumberOr(data, "pixelsPerUnit", 100.0f), border);
}

Object* LoadSprite(const AssetSource& source) {
  return Keep(ReadSprite(ParseJson(source), source, source.Name()));
}

Object* LoadAtlas(const AssetSource& source) {
  json data = ParseJson(source);
  auto atlas = std::make_unique<SpriteAtlas>(source.Name(), data.value("tag", source.Name()));
  // Sprites named by path are assets of their own; sprites written inline belong to the atlas.
  std::vector<std::pair<Sprite*, std::unique_ptr<Sprite>>> sprites;
  // Each pair in `sprites` holds either a shared sprite or an inline one, never both. Nothing
  // inline goes to the store in this loop, since a later item may throw. Keeping the pairs in one
  // list preserves the order of the data.
  for (const json& item : data.at("sprites")) {
    if (item.is_string()) {
      Sprite* sprite = source.ResolveAs<Sprite>(item.get<std::string>());
      if (!sprite) {
        Debug::LogWarning("Atlas " + source.Describe() + ": sprite '" + item.get<std::string>() +
                          "' not found; left out");
        continue;
      }
      sprites.emplace_back(sprite, nullptr);
    } else {
      // An inline sprite must have a name: at() throws when it is missing.
      sprites.emplace_back(nullptr, ReadSprite(item, source, item.at("name").get<std::string>()));
    }
  }
  // All items have been read by now, so the inline sprites can go to the store. The flag passed to
  // AddSprite is true for those and false for shared ones.
  for (auto& [shared, inlined] : sprites) {
    atlas->AddSprite(shared ? shared : Keep(std::move(inlined)), shared == nullptr);
  }
  return Keep(std::move(atlas));
}

Object* LoadShader(const AssetSource& source) {
  json data = ParseJson(source);
  auto shader = std::make_unique<Shader>(data.value("name", source.Name()),
                                         NumberOr(data, "renderQueue", Shader::kGeometryQueue),
                                         data.value("properties", std::vector<std::string>()));
  // Kept before it is registered, so Register receives a pointer to an object the store already
  // owns.
  Shader* kept = Keep(std::move(shader));
  Shader::Register(kept);
  return kept;
}

Object* LoadMaterial(const AssetSource& source) {
  json data = ParseJson(source);
  const std::string shaderName = data.value("shader", std::string());
  Shader* shader = nullptr;
  if (!shaderName.empty()) {
    // The text is tried as a shader name first and as an asset path second, so a shader that Find
    // returns wins over an asset at that path.
    shader = Shader::Find(shaderName);
    if (!shader) shader = source.ResolveAs<Shader>(shaderName);
    if (!shader) {
      Debug::LogWarning("Material " + source.Describe() + ": shader '" + shaderName +
                        "' not found; the material has no shader");
    }
  }
  auto material = std::make_unique<Material>(shader);
  material->SetName(source.Name());
  material->SetRenderQueue(NumberOr(data, "renderQueue", Material::kQueueFromShader));
  // Both groups end up in SetFloat, so a fraction under "ints" is not cut off. "ints" is applied
  // second, after a value of the same name in "floats".
  for (const char* group : {"floats", "ints"}) {
    for (auto& [name, value] : NamedValues(data, group).items()) {
      material->SetFloat(name, Number<float>(value, name.c_str()));
    }
  }
  for (auto& [name, value] : NamedValues(data, "colors").items()) {
    material->SetColor(name, ReadColor(value));
  }
  for (auto& [name, value] : NamedValues(data, "vectors").items()) {
    material->SetVector(name, ReadVector4(value));
  }
  for (auto& [name, value] : NamedValues(data, "textures").items()) {
    // A texture is written either as a plain path or as an object with "texture" and optional
    // "scale" and "offset". An object without "texture" throws.
    const std::string path =
        value.is_string() ? value.get<std::string>() : value.at("texture").get<std::string>();
    Texture* texture = source.ResolveAs<Texture>(path);
    if (!texture) {
      Debug::LogWarning("Material " + source.Describe() + ": texture '" + path + "' for " + name +
                        " not found");
    }
    // Called with nullptr too when the texture was not found, and the scale and offset below are
    // still applied.
    material->SetTexture(name, texture);
    if (value.is_object()) {
      if (value.contains("scale")) material->SetTextureScale(name, ReadVector2(value["scale"]));
      if (value.contains("offset")) material->SetTextureOffset(name, ReadVector2(value["offset"]));
    }
  }
  return Keep(std::move(material));
}

Object* LoadAudio(const AssetSource& source) {
  media::WavHeader header;
  std::string error;
  if (!media::ReadWavHeader(source.Bytes(), header, error)) return Fail(source, error);
  // 0x7FFFFFFF is the largest 32-bit int, 2147483647; the check must come before the cast to int
  // below.
  if (header.Samples() > 0x7FFFFFFF) return Fail(source, "too many samples");
  return Keep(std::make_unique<AudioClip>(source.Name(), static_cast<int>(header.Samples()),
                                          header.channels, header.frequency));
}

Object* LoadFont(const AssetSource& source) {
  json data = ParseJson(source);
  const int size = NumberOr(data, "size", 16);
  // The line height follows the size when it is absent: size 24 alone gives 24.0, and no size at
  // all gives 16 for both.
  return Keep(std::make_unique<Font>(data.value("name", source.Name()), size,
                                     NumberOr(data, "lineHeight", static_cast<float>(size))));
}

Object* LoadManifest(const AssetSource& source) {
  bundle_format::DependencyTable table;
  std::string error;
  // The parser's error text is reported through Fail, with no manifest object made.
  if (!bundle_format::ParseDependencyTable(source.Bytes(), table, error)) {
    return Fail(source, error);
  }
  return Keep(std::make_unique<AssetBundleManifest>(source.Name(), std::move(table)));
}

}  // namespace

// The names must match what asset_paths::KindForPath returns, or Load refuses the asset as an
// unknown kind. Other kinds named there, such as "template" and "scene", are not added here and
// need AssetKinds::Register. Assignment replaces an entry that is already in the map, unlike
// Register.
void AddBuiltinAssetKinds(std::map<std::string, AssetKinds::Loader>& table) {
  table["text"] = LoadText;
  table["texture"] = LoadTexture;
  table["sprite"] = LoadSprite;
  table["atlas"] = LoadAtlas;
  table["shader"] = LoadShader;
  table["material"] = LoadMaterial;
  table["audio"] = LoadAudio;
  table["font"] = LoadFont;
  table[bundle_format::kManifestKind] = LoadManifest;
}

}  // namespace engine
