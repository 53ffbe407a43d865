/*
 * Turns the text of the sprite index into a list of atlases, with failures reported by return
 * value and message, not by exception.
 */
#include "sprites/SpriteAtlasList.h"

#include <nlohmann/json.hpp>

namespace orvessa {

bool SpriteAtlasList::Parse(const std::string& text, SpriteAtlasList& out, std::string& error) {
  using nlohmann::json;
  // The false turns parse exceptions off; bad text gives a discarded value instead.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    error = "the index is not a JSON object";
    return false;
  }
  SpriteAtlasList list;
  try {
    auto atlases = document.find("Atlases");
    if (atlases != document.end() && !atlases->is_null()) {
      // Throws when "Atlases" is not an array, which the catch below turns into an error.
      for (const json& item : atlases->get<std::vector<json>>()) {
        AtlasInfo info;
        info.AtlasTag = item.value("AtlasTag", std::string());
        info.SheetName = item.value("SheetName", std::string());
        info.SpriteNames = item.value("SpriteNames", std::vector<std::string>());
        info.SpriteSizes = item.value("SpriteSizes", std::vector<int32_t>());
        list.Atlases.push_back(std::move(info));
      }
    }
  } catch (const json::exception& failure) {
    error = std::string("an atlas entry has a field of the wrong kind (") + failure.what() + ")";
    return false;
  }
  // Assigned last, so a failed parse leaves the caller's list as it was.
  out = std::move(list);
  return true;
}

}  // namespace orvessa
