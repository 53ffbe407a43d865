#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/settings/NewList.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using ListHandle = std::shared_ptr<NewList>;

// An untyped list handed to the scripts: the same object when it is a NewList, else a
// NewList holding its elements.
ListHandle AsNewList(const std::shared_ptr<ValueList>& list) {
  return list ? NewList::Create(list) : nullptr;
}

// `first` and the trailing arguments, in order.
std::vector<MixedValue> ValuesOf(const MixedValue& first, const std::vector<lua::Value>& rest) {
  std::vector<MixedValue> values{first};
  for (const lua::Value& value : rest) values.push_back(script_values::FromValue(value));
  return values;
}

const ListHandle& Self(const ListHandle& list) {
  if (!list) throw std::invalid_argument("NewList: the list is missing");
  return list;
}

}  // namespace

// A list is an object the script holds; its elements cross as mixed values
// (SettingsScriptTypes.h). Indexes are 0-based, as the engine's list counts them.
void RegisterNewList(lua::LuaState& state) {
  lua::SharedClassBinder<NewList>(state, "NewList")
      // Create(), Create(list) and Create(v1, v2, ...): a single list argument is the list to
      // wrap, any other arguments are the new list's elements.
      .Static(
          "Create", [] { return NewList::Create(); },
          [](const ListHandle& list) { return NewList::Create(std::shared_ptr<ValueList>(list)); },
          [](const MixedValue& first, const std::vector<lua::Value>& rest) {
            return NewList::Create(ValuesOf(first, rest));
          })
      .Static(
          "New", [] { return std::make_shared<NewList>(); },
          [](const MixedValue& first, const std::vector<lua::Value>& rest) {
            return std::make_shared<NewList>(ValuesOf(first, rest));
          })
      .Static("GetObject", [](NewList& list, int index) { return NewList::GetObject(list, index); })
      // Insert(value) and Insert(v1, v2, ...) append and return the list itself.
      .Method(
          "Insert",
          [](const ListHandle& list, const MixedValue& first, const std::vector<lua::Value>& rest) {
            if (rest.empty()) {
              Self(list)->Insert(first);
            } else {
              Self(list)->Insert(ValuesOf(first, rest));
            }
            return list;
          })
      .Method("Contains",
              [](const NewList& list, const MixedValue& value) {
                for (const MixedValue& item : list.Items()) {
                  if (script_values::MixedEquals(item, value)) return true;
                }
                return false;
              })
      .Method("GetObject", [](const NewList& list, int index) { return list.GetObject(index); })
      .Method("GetBool", &NewList::GetBool)
      .Method("GetByte", &NewList::GetByte)
      .Method("GetInt", &NewList::GetInt)
      .Method("GetLong", &NewList::GetLong)
      .Method("GetDouble", &NewList::GetDouble)
      .Method("GetString", &NewList::GetString)
      .Method("GetList",
              [](const NewList& list, int index) { return AsNewList(list.GetList(index)); })
      .Method("GetNewList", &NewList::GetNewList)
      .Method("GetMap",
              [](const NewList& list, int index) { return MixedValue(list.GetMap(index)); })
      .Method("PageCount", &NewList::PageCount)
      .Method("GetPage", [](const NewList& list, int page,
                            int pageSize) { return AsNewList(list.GetPage(page, pageSize)); })
      .Method("Count", &NewList::Count)
      .Method("At", &NewList::At)
      .Method("Set", &NewList::Set)
      .Method("Add", &NewList::Add)
      .Method("RemoveAt", &NewList::RemoveAt)
      .Method("Clear", &NewList::Clear)
      .Method("Items", &NewList::Items)
      .Method("KindName", &NewList::KindName);
}

}  // namespace orvessa
