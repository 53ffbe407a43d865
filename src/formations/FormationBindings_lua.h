#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "formations/FormationTroopsMatrix.h"
#include "formations/FormationTroopsRow.h"
#include "formations/StructFormationData.h"
#include "formations/TroopMatrixCfg.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/SharedObject.h"

// The formation build's records, blocks, rows and matrices are objects the scripts hold.
template <>
struct lua::SharedClass<orvessa::TroopMatrixCfg> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::StructFormationData> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::FormationTroopsRow> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::FormationTroopsMatrix> : std::true_type {};

namespace orvessa::formation_bindings {

// A plain field read and written as a property of the objects.
template <class Object, class Field>
void BindPlainField(lua::SharedClassBinder<Object>& binder, const std::string& name,
                    Field Object::*member) {
  binder.Property(
      name, [member](const Object& object) { return object.*member; },
      [member](Object& object, Field value) { object.*member = std::move(value); });
}

// The objects of an array (index 1 to its length) that are T; an entry that is none is left out
// with a warning naming `what`.
template <class T>
std::vector<std::shared_ptr<T>> SharedArrayOf(const lua::LuaTable& table, const std::string& what) {
  std::vector<std::shared_ptr<T>> objects;
  for (int64_t i = 1; i <= table.Length(); ++i) {
    if (std::shared_ptr<T> object = lua::ToShared<T>(table.Get(i))) {
      objects.push_back(std::move(object));
    } else {
      engine::Debug::LogWarning(what + ": entry " + std::to_string(i) + " is no " +
                                lua::SharedClassName<T>() + " and is left out");
    }
  }
  return objects;
}

// A script function as the callback of a row or matrix: called with the array of the records a
// matrix made. Nil gives no callback.
FormationTroopsMatrix::UnitRecordsCallback RecordsCallbackOf(const lua::LuaFunction& callback);

}  // namespace orvessa::formation_bindings
