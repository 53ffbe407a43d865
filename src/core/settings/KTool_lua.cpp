#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/CoreSubsystem.h"
#include "core/settings/KTool.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// A separator of the split texts: a string of one character.
char SeparatorOf(std::string_view text, const char* which) {
  if (text.size() != 1) {
    throw std::invalid_argument(std::string("KTool: the ") + which +
                                " separator must be one character");
  }
  return text.front();
}

// The shader cache as a table: the shader for a hit, false for a cached miss.
lua::LuaTable ShaderCacheTable(lua::LuaState& state) {
  lua::LuaTable cache = lua::LuaTable::New(state);
  for (const auto& [name, shader] : KTool::CacheShaders) {
    cache.Set(name, shader ? lua::Value(shader) : lua::Value(false));
  }
  return cache;
}

// Replaces the cache with a table of the same form; a value of another kind changes nothing.
void SetShaderCache(const lua::LuaTable& cache) {
  std::map<std::string, engine::Ref<engine::Shader>> shaders;
  if (!cache.IsEmpty()) {
    cache.ForEach([&shaders](const lua::Value& key, const lua::Value& value) {
      if (key.GetKind() != lua::Value::Kind::String) {
        throw std::invalid_argument("KTool.CacheShaders: keys are shader names");
      }
      engine::Ref<engine::Shader> shader = value.AsObject().As<engine::Shader>();
      if (!shader && !(value.GetKind() == lua::Value::Kind::Boolean && !value.AsBool())) {
        throw std::invalid_argument("KTool.CacheShaders: '" + key.AsString() +
                                    "' is neither a Shader nor false");
      }
      shaders.emplace(key.AsString(), shader);
    });
  }
  KTool::CacheShaders = std::move(shaders);
}

}  // namespace

void RegisterKTool(lua::LuaState& state) {
  lua::ClassBinder<>(state, "KTool")
      .StaticField(
          "CacheShaders", [&state] { return ShaderCacheTable(state); }, &SetShaderCache)
      // The qualified name of the type found (an engine type or a program class), nil when
      // neither knows it.
      .Static("FindType",
              [](const std::string& qualifiedName) -> std::optional<std::string> {
                const KTool::Type type = KTool::FindType(qualifiedName);
                if (!type) return std::nullopt;
                return type.engineType ? type.engineType->Name() : type.programType->qualifiedName;
              })
      .Static("DestroySceneObjectChildren", &KTool::DestroySceneObjectChildren)
      // The 16 digest bytes as a Lua string.
      .Static("MD5_bytes",
              [](std::string_view text) {
                const std::array<uint8_t, 16> digest = KTool::MD5_bytes(text);
                return std::string(digest.begin(), digest.end());
              })
      .Static("MD5_16bit", &KTool::MD5_16bit)
      .Static("HasWriteAccessToFolder", &KTool::HasWriteAccessToFolder)
      .Static("FindShader", &KTool::FindShader)
      .Static(
          "SetChild",
          [](engine::SceneObject* child, engine::SceneObject* parent,
             std::optional<bool> keepRotation, std::optional<bool> keepScale) {
            KTool::SetChild(child, parent, keepRotation.value_or(false), keepScale.value_or(false));
          },
          [](engine::Transform* child, engine::Transform* parent, std::optional<bool> keepRotation,
             std::optional<bool> keepScale) {
            KTool::SetChild(child, parent, keepRotation.value_or(false), keepScale.value_or(false));
          })
      .Static("ResetTransform",
              [](engine::Transform* transform, std::optional<bool> keepRotation,
                 std::optional<bool> keepScale) {
                KTool::ResetTransform(transform, keepRotation.value_or(false),
                                      keepScale.value_or(false));
              })
      // Keys and values stay texts: a table of strings.
      .Static("SplitToDict",
              [&state](std::string_view text, std::string_view outer, std::string_view inner) {
                lua::LuaTable table = lua::LuaTable::New(state);
                for (const auto& [key, value] : KTool::SplitToDict<std::string, std::string>(
                         text, SeparatorOf(outer, "outer"), SeparatorOf(inner, "inner"))) {
                  table.Set(key, lua::Value(value));
                }
                return table;
              })
      // The entries in ascending order of their keys' texts, keys and values in their text
      // forms.
      .Static("DictToSplitStr",
              [](const lua::LuaTable& table, std::string_view outer, std::string_view inner) {
                std::map<std::string, std::string> entries;
                if (!table.IsEmpty()) {
                  table.ForEach([&entries](const lua::Value& key, const lua::Value& value) {
                    entries.emplace(script_values::TextOf(key), script_values::TextOf(value));
                  });
                }
                return KTool::DictToSplitStr(entries, SeparatorOf(outer, "outer"),
                                             SeparatorOf(inner, "inner"));
              })
      .Static("GetDateTimeByUtcMilliseconds", &KTool::GetDateTimeByUtcMilliseconds);
}

}  // namespace orvessa
