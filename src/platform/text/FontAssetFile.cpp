/*
 * Turns the JSON bytes of a font asset into a FontAsset that the current object store owns.
 * LoadFontAsset parses the text and fills the font through ReadMode and ReadRanges, handing it
 * over only as its last step. The helpers report bad input by throwing, and the single catch block
 * turns that into one log line and a null result. A fault found before the hand-over therefore
 * destroys the half-filled font.
 */
#include "platform/text/FontAssetFile.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetKinds.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/text/FontAsset.h"

namespace engine::text {

namespace {

using nlohmann::json;

// A UTF-16 unit written as a number or as a hexadecimal string ("0e01").
char16_t ReadUnit(const json& value) {
  // Stays -1 for a value that is neither an integer nor a string (true, 1.5, null), so the range
  // check below rejects it.
  long long unit = -1;
  if (value.is_number_integer()) {
    unit = value.get<long long>();
  } else if (value.is_string()) {
    const std::string text = value.get<std::string>();
    size_t used = 0;
    // stoll stops at the first character that is no hex digit: "0e01" gives 3585 with 4 characters
    // used, while "0e0g" uses only 3 of 4 and is refused. Text with no digits makes stoll itself
    // throw. The string "41" means 65, but the number 41 stays 41.
    unit = std::stoll(text, &used, 16);
    if (used != text.size()) throw std::invalid_argument("'" + text + "' is not hexadecimal");
  }
  if (unit < 0 || unit > 0xFFFF) {
    throw std::invalid_argument("a character must be a UTF-16 unit (0 to FFFF), got " +
                                value.dump());
  }
  return static_cast<char16_t>(unit);
}

// Calls add(first, last) for every [first, last] range of the list under `key`.
template <class Add>
void ReadRanges(const json& data, const char* key, Add add) {
  const auto found = data.find(key);
  if (found == data.end()) return;
  if (!found->is_array()) throw std::invalid_argument(std::string(key) + " must be a list");
  for (const json& range : *found) {
    if (!range.is_array() || range.size() != 2) {
      throw std::invalid_argument(std::string(key) + ": a range is [first, last], got " +
                                  range.dump());
    }
    // Both ends belong to the range, so a single character is written [x, x].
    const char16_t first = ReadUnit(range[0]);
    const char16_t last = ReadUnit(range[1]);
    if (last < first)
      throw std::invalid_argument(std::string(key) + ": " + range.dump() +
                                  " ends before it starts");
    add(first, last);
  }
}

AtlasPopulationMode ReadMode(const json& data) {
  // A missing key means Static; a key holding something other than a string throws, as does a
  // document that is not an object.
  const std::string mode = data.value("populationMode", std::string("Static"));
  if (mode == "Static") return AtlasPopulationMode::Static;
  if (mode == "Dynamic") return AtlasPopulationMode::Dynamic;
  throw std::invalid_argument("populationMode must be \"Static\" or \"Dynamic\", got \"" + mode +
                              "\"");
}

}  // namespace

Object* LoadFontAsset(const AssetSource& source) {
  try {
    const json data = json::parse(source.Bytes());
    auto font = std::make_unique<FontAsset>(source.Name(), ReadMode(data));
    ReadRanges(data, "characters",
               [&](char16_t first, char16_t last) { font->AddBakedCharacters(first, last); });
    ReadRanges(data, "source",
               [&](char16_t first, char16_t last) { font->AddSourceCharacters(first, last); });
    const int capacity = data.value("atlasCapacity", 0);
    if (capacity < 0) throw std::invalid_argument("atlasCapacity must not be negative");
    font->SetAtlasCapacity(capacity);
    if (const auto found = data.find("fallbacks"); found != data.end()) {
      if (!found->is_array()) throw std::invalid_argument("fallbacks must be a list");
      std::vector<Ref<FontAsset>> fallbacks;
      for (const json& entry : *found) {
        if (entry.is_null()) {
          // A null keeps its place in the table: ["a", null, "b"] gives three entries with the
          // middle one empty.
          fallbacks.emplace_back();
          continue;
        }
        // A non-string entry throws and fails the whole load, whereas a path that resolves to
        // nothing only logs a warning.
        const std::string path = entry.get<std::string>();
        FontAsset* fallback = source.ResolveAs<FontAsset>(path);
        if (!fallback) {
          Debug::LogWarning("Font asset " + source.Describe() + ": fallback '" + path +
                            "' not found; its entry stays empty");
        }
        fallbacks.emplace_back(fallback);
      }
      font->SetFallbackFontAssetTable(std::move(fallbacks));
    }
    // Taken before the move, which leaves `font` null.
    FontAsset* kept = font.get();
    ObjectStore::Current()->Adopt(std::move(font));
    return kept;
  } catch (const std::exception& error) {
    Debug::LogError("Cannot load " + source.Describe() + ": " + error.what());
    return nullptr;
  }
}

}  // namespace engine::text
