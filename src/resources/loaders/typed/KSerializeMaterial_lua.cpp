/*
 * Gives scripts the ShaderType values, the KSerializeMaterial class and a helper that builds
 * property entries. The text members of a material read and write the C++ fields directly, whereas
 * its properties cross by value as Lua tables, converted by TableFromProperty and
 * PropertyFromTable. A script that edits an entry must therefore assign the array back to Props
 * before the material sees the change.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/ObjectStore.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/typed/KSerializeMaterial.h"

namespace orvessa {

namespace {

using lua::LuaTable;
using lua::Value;

// A property crosses as the table {Type = , PropName = , PropValue = }.
LuaTable TableFromProperty(lua::LuaState& state, const KSerializeMaterialProperty& property) {
  LuaTable table = LuaTable::New(state);
  // The kind crosses as its number, for example 2 for Range, and PropertyFromTable casts it back.
  table.Set("Type", Value(static_cast<int64_t>(property.Type)));
  table.Set("PropName", Value(property.PropName));
  table.Set("PropValue", Value(property.PropValue));
  return table;
}

KSerializeMaterialProperty PropertyFromTable(const LuaTable& table) {
  KSerializeMaterialProperty property;
  // A missing Type counts as 0, which is ShaderType::Texture, the same default as in the struct
  // and for a JSON entry without the member.
  property.Type = static_cast<ShaderType>(table.TryGet<int64_t>("Type", 0));
  property.PropName = table.TryGet<std::string>("PropName", "");
  property.PropValue = table.TryGet<std::string>("PropValue", "");
  return property;
}

}  // namespace

void RegisterKSerializeMaterial(lua::LuaState& state) {
  lua::BindEnum<ShaderType>(state, "ShaderType",
                            {{"Texture", ShaderType::Texture},
                             {"Color", ShaderType::Color},
                             {"Range", ShaderType::Range},
                             {"Vector", ShaderType::Vector},
                             {"RenderTexture", ShaderType::RenderTexture}});
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  using Material = KSerializeMaterial;
  lua::ClassBinder<Material>(state, "KSerializeMaterial")
      // A new description asset with no properties (named, when a name is given).
      .Static(
          "New",
          []() -> Material* {
            engine::ObjectStore* store = engine::ObjectStore::Current();
            // The store takes ownership and the script gets a plain pointer to the object. With no
            // current store nothing is created and New gives null.
            return store ? static_cast<Material*>(store->Adopt(std::make_unique<Material>()))
                         : nullptr;
          },
          [](const std::string& name) -> Material* {
            engine::ObjectStore* store = engine::ObjectStore::Current();
            return store ? static_cast<Material*>(store->Adopt(std::make_unique<Material>(name)))
                         : nullptr;
          })
      .Property(
          "MaterialName", [](const Material& material) { return material.MaterialName; },
          [](Material& material, const std::string& name) { material.MaterialName = name; })
      .Property(
          "ShaderName", [](const Material& material) { return material.ShaderName; },
          [](Material& material, const std::string& name) { material.ShaderName = name; })
      .Property(
          "ShaderPath", [](const Material& material) { return material.ShaderPath; },
          [](Material& material, const std::string& path) { material.ShaderPath = path; })
      // An array of property tables in order. Reading gives copies; assigning an array
      // replaces the list.
      .Property(
          "Props",
          [owner](const Material& material) {
            // Each read converts the whole list again, so a script loop does better to read Props
            // once and keep the array.
            std::vector<Value> props;
            for (const KSerializeMaterialProperty& property : material.Props) {
              props.emplace_back(TableFromProperty(*owner, property));
            }
            return props;
          },
          [](Material& material, const LuaTable& props) {
            // The entries are gathered in a separate list and moved in at the end, so when entry 3
            // of 4 is not a table, the exception leaves the material's old properties as they
            // were.
            std::vector<KSerializeMaterialProperty> list;
            // Lua arrays count from 1. For an empty `props` Length is not called and the count is
            // 0, so the assignment clears the list.
            for (int64_t i = 1, count = props.IsEmpty() ? 0 : props.Length(); i <= count; ++i) {
              const Value prop = props.Get(i);
              if (prop.GetKind() != Value::Kind::Table) {
                throw std::invalid_argument("Props: entry " + std::to_string(i) + " is a " +
                                            prop.TypeName() + ", not a table");
              }
              list.push_back(PropertyFromTable(prop.AsTable()));
            }
            material.Props = std::move(list);
          });
  // New returns a plain table rather than a bound object, made by the same conversion as a read of
  // Props, so its result can be put straight into an array assigned to Props.
  lua::ClassBinder<>(state, "KSerializeMaterialProperty")
      .Static("New", [owner](int64_t type, const std::string& propName,
                             const std::string& propValue) {
        return TableFromProperty(
            *owner, KSerializeMaterialProperty{static_cast<ShaderType>(type), propName, propValue});
      });
}

}  // namespace orvessa
