/*
 * Exposes Helper's file, text and geometry functions to Lua scripts, plus a separate table of
 * folder names. The binding functions add to a binder the caller passes in, so several families
 * can share one class table. Most entries are thin lambdas that turn optional Lua arguments into
 * defaults and Lua tables into C++ vectors, call the Helper function and convert the result back.
 * The small converters at the top are shared by the text and geometry bindings, and they replace
 * malformed points with zeros instead of raising an error.
 */
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/helper/Helper.h"
#include "core/helper/HelperFamilies_lua.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// Points cross as arrays of tables {x = , y = [, z = ]}.
float Coordinate(const lua::Value& point, const char* axis) {
  // A value that is no table, or a table without this axis, reads as 0, so {x = 3} becomes the
  // point (3, 0).
  return point.GetKind() == lua::Value::Kind::Table ? point.AsTable().TryGet<float>(axis, 0.0f)
                                                    : 0.0f;
}

// Lua arrays start at 1, so the loop runs from 1 up to and including the length; an empty table
// gives an empty vector.
std::vector<lua::Value> ItemsOf(const lua::LuaTable& table) {
  std::vector<lua::Value> items;
  const int64_t length = table.Length();
  for (int64_t i = 1; i <= length; ++i) items.push_back(table.Get(i));
  return items;
}

// A new table has to be created from an existing one here, because the bound lambdas receive no
// Lua state; the caller passes the script's own argument table for that.
lua::Value PointValue(const lua::LuaTable& beside, const engine::Vector2& point) {
  lua::LuaTable table = lua::LuaTable::NewBeside(beside);
  table.Set("x", point.x);
  table.Set("y", point.y);
  return table;
}

// Serves the functions that take only a number and so have no table to create another beside; the
// binder converts the map.
std::map<std::string, float> VectorTable(const engine::Vector2& vector) {
  return {{"x", vector.x}, {"y", vector.y}};
}

// An item's text: strings as they are, numbers and booleans in their usual form, anything
// else by its type's name.
std::string ItemText(const lua::Value& item) {
  switch (item.GetKind()) {
    case lua::Value::Kind::String:
      return item.AsString();
    case lua::Value::Kind::Integer:
      return std::to_string(item.AsInteger());
    case lua::Value::Kind::Number:
      return Format("{0}", item.AsNumber());
    case lua::Value::Kind::Boolean:
      // Capitalised, unlike Lua's own tostring, which writes "true" and "false".
      return item.AsBool() ? "True" : "False";
    default:
      return item.TypeName();
  }
}

}  // namespace

// AppDataPath is read through a getter at each access, so a script sees the value InitAppDataPath
// set even when that ran after the binding.
void BindHelperFiles(lua::ClassBinder<>& binder) {
  binder
      .StaticField(
          "AppDataPath", [] { return Helper::AppDataPath; },
          [](const std::string& path) { Helper::AppDataPath = path; })
      .Static("InitAppDataPath", &Helper::InitAppDataPath)
      .Static("DumpFolder", &Helper::DumpFolder)
      .Static("SaveText",
              [](const std::string& path, const std::string& text, std::optional<bool> utf8) {
                // Leaving out utf8 selects the ASCII form, where "é" is written as "?"; only an
                // explicit true writes UTF-8 with a byte-order mark.
                return Helper::SaveText(path, text, utf8.value_or(false));
              })
      .Static("LoadText", &Helper::LoadText)
      .Static("CopyFile", &Helper::CopyFile);
}

void BindHelperText(lua::ClassBinder<>& binder) {
  binder
      .Static("CombineStr", [](const std::string& a, const std::string& b,
                               const std::string& c) { return Helper::CombineStr(a, b, c); })
      .Static("GetFixedPath",
              [](const std::string& path, const std::string& suffix, const std::string& ext) {
                return Helper::GetFixedPath(path, suffix, ext);
              })
      .Static("Base64Encode", [](const std::string& text) { return Helper::Base64Encode(text); })
      .Static("Base64Decode", [](const std::string& text) { return Helper::Base64Decode(text); })
      .Static("ArrayToStr",
              [](const std::optional<lua::LuaTable>& items,
                 const std::optional<std::string>& separator) {
                std::optional<std::vector<std::string>> texts;
                // A missing table stays an empty optional while an empty table becomes a present,
                // empty list, so ArrayToStr can tell the two apart.
                if (items) {
                  texts.emplace();
                  for (const lua::Value& item : ItemsOf(*items)) texts->push_back(ItemText(item));
                }
                return Helper::ArrayToStr(texts, separator.value_or(""));
              })
      // Points with a z are 3D points; otherwise whole-number 2D points.
      .Static("DebugPrintPoints", [](const std::string& tip, const lua::LuaTable& points) {
        const std::vector<lua::Value> items = ItemsOf(points);
        // The first point decides for the whole list. After {x = 1, y = 2, z = 3}, a later point
        // without z gets z = 0; when the first has no z, later z values are dropped. An empty list
        // takes the 2D branch.
        const bool is3d = !items.empty() && items.front().GetKind() == lua::Value::Kind::Table &&
                          items.front().AsTable().ContainsKey("z");
        if (is3d) {
          std::vector<engine::Vector3> vectors;
          vectors.reserve(items.size());
          for (const lua::Value& item : items) {
            vectors.emplace_back(Coordinate(item, "x"), Coordinate(item, "y"),
                                 Coordinate(item, "z"));
          }
          Helper::DebugPrintPoints(tip, vectors);
          return;
        }
        std::vector<std::pair<int32_t, int32_t>> pairs;
        pairs.reserve(items.size());
        for (const lua::Value& item : items) {
          // The cast cuts toward zero: 2.9 becomes 2 and -2.9 becomes -2.
          pairs.emplace_back(static_cast<int32_t>(Coordinate(item, "x")),
                             static_cast<int32_t>(Coordinate(item, "y")));
        }
        Helper::DebugPrintPoints(tip, pairs);
      });
  // DebugLogBitArray is the engine side's own: it is kept off the script interface.
}

// The angle functions measure from the y axis, since x is the sine and y the cosine: 0 degrees
// gives {x = 0, y = 1} and 90 degrees gives about {x = 1, y = 0}.
void BindHelperMath(lua::ClassBinder<>& binder) {
  binder.Static("FindSceneObject", &Helper::FindSceneObject)
      .Static("GetRandomVal", &Helper::GetRandomVal)
      .Static("RadianToVector2",
              [](float radians) { return VectorTable(Helper::RadianToVector2(radians)); })
      .Static("DegreeToVector2",
              [](float degrees) { return VectorTable(Helper::DegreeToVector2(degrees)); })
      // Points cross as arrays of {x = , y = }.
      .Static("SmoothLine", [](const lua::LuaTable& points, float distance, int32_t passes,
                               std::optional<int32_t> done) {
        std::vector<engine::Vector2> line;
        for (const lua::Value& item : ItemsOf(points)) {
          line.emplace_back(Coordinate(item, "x"), Coordinate(item, "y"));
        }
        std::vector<lua::Value> result;
        // With done left out, the distance halves after each pass, and one pass more than `passes`
        // is made: distance 4 and passes 2 cut the corners at 4, 2 and 1. A line of two points or
        // fewer comes back unchanged.
        for (const engine::Vector2& point :
             Helper::SmoothLine(line, distance, passes, done.value_or(0))) {
          result.push_back(PointValue(points, point));
        }
        return result;
      });
}

// Fills a class table of its own instead of extending Helper's. The fields have getters and no
// setters, and each read builds a fresh string from the constant.
void RegisterCorvaneDef(lua::LuaState& state) {
  lua::ClassBinder<>(state, "CorvaneDef")
      .StaticField("ResourcesBuildDir", [] { return std::string(CorvaneDef::ResourcesBuildDir); })
      .StaticField("ResourcesEditDir", [] { return std::string(CorvaneDef::ResourcesEditDir); })
      .StaticField("ResourcesBuildCacheDir",
                   [] { return std::string(CorvaneDef::ResourcesBuildCacheDir); })
      .StaticField("ResourcesBuildInfosDir",
                   [] { return std::string(CorvaneDef::ResourcesBuildInfosDir); })
      .StaticField("RedundaciesDir", [] { return std::string(CorvaneDef::RedundaciesDir); });
}

}  // namespace orvessa
