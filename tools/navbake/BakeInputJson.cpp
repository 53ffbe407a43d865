/*
 * Turns the JSON text of a bake input into a BakeInput. Each optional key has a reader that leaves
 * its output alone when the key is absent, so the defaults in BakeInput stand, and that puts a
 * reason in error when the value has the wrong form. ParseBakeInput chains the readers, and the
 * first failure ends the chain with its message kept. Ranges are left to Bake.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "navbake/NavBaker.h"

namespace navbake {

namespace {

using nlohmann::json;

// Writes out only once all three values are known to be numbers; whole numbers such as 3 count as
// well as 3.5.
bool ReadCorner(const json& value, engine::Vector3& out) {
  if (!value.is_array() || value.size() != 3 ||
      !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); })) {
    return false;
  }
  out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
  return true;
}

bool ReadBoxes(const json& root, const char* key, std::vector<engine::Bounds>& out,
               std::string& error) {
  if (!root.contains(key)) {
    return true;
  }
  const json& list = root[key];
  if (!list.is_array()) {
    error = std::string("\"") + key + "\" is not a list of boxes";
    return false;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    engine::Vector3 lo;
    engine::Vector3 hi;
    const json& box = list[i];
    // The order matters: box["min"] on a const object needs the key to exist, so contains comes
    // first. Equal corners pass, so a flat box is accepted.
    if (!box.is_object() || !box.contains("min") || !box.contains("max") ||
        !ReadCorner(box["min"], lo) || !ReadCorner(box["max"], hi) || lo.x > hi.x || lo.y > hi.y ||
        lo.z > hi.z) {
      error = std::string("box ") + std::to_string(i) + " of \"" + key +
              "\" needs \"min\" and \"max\" corners [x, y, z], min below max";
      return false;
    }
    engine::Bounds bounds;
    bounds.SetMinMax(lo, hi);
    out.push_back(bounds);
  }
  return true;
}

bool ReadNumber(const json& root, const char* key, float& out, std::string& error) {
  if (!root.contains(key)) {
    return true;
  }
  if (!root[key].is_number()) {
    error = std::string("\"") + key + "\" is not a number";
    return false;
  }
  out = root[key].get<float>();
  return true;
}

bool ReadTileSize(const json& root, int& out, std::string& error) {
  if (!root.contains("tileSize")) {
    return true;
  }
  // A value written as 16.0 is refused, because the parser stores it as a floating-point number.
  if (!root["tileSize"].is_number_integer()) {
    error = "\"tileSize\" is not a whole number";
    return false;
  }
  out = root["tileSize"].get<int>();
  return true;
}

}  // namespace

std::optional<BakeInput> ParseBakeInput(const std::string& text, std::string& error) {
  // With exceptions turned off, malformed text comes back as a discarded value instead of a throw.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  BakeInput input;
  bool ok = ReadNumber(root, "cellSize", input.cellSize, error) &&
            ReadNumber(root, "cellHeight", input.cellHeight, error) &&
            ReadNumber(root, "agentHeight", input.agentHeight, error) &&
            ReadNumber(root, "agentRadius", input.agentRadius, error) &&
            ReadNumber(root, "agentClimb", input.agentClimb, error) &&
            ReadNumber(root, "maxSlope", input.maxSlope, error) &&
            ReadTileSize(root, input.tileSize, error) &&
            ReadBoxes(root, "ground", input.ground, error) &&
            ReadBoxes(root, "walls", input.walls, error) &&
            ReadBoxes(root, "obstacleAreas", input.obstacleAreas, error);
  if (!ok) {
    return std::nullopt;
  }
  return input;
}

}  // namespace navbake
