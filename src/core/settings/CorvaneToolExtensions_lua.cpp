#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/settings/CorvaneToolExtensions.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using Tools = CorvaneToolExtensions;
using Items = std::vector<lua::Value>;

// A sequence is a Lua array: its items 1..#t. nil is a missing sequence.
std::optional<Items> ItemsOf(const lua::LuaTable& table) {
  if (table.IsEmpty()) return std::nullopt;
  Items items;
  const int64_t count = table.Length();
  items.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int64_t i = 1; i <= count; ++i) items.push_back(table.Get(i));
  return items;
}

Items PresentItemsOf(const lua::LuaTable& table, const char* operation) {
  std::optional<Items> items = ItemsOf(table);
  if (!items) throw std::invalid_argument(std::string(operation) + ": the sequence is missing");
  return std::move(*items);
}

// Whether every key of the table is one of 1..#t, so that it reads as a list.
bool IsArray(const lua::LuaTable& table) {
  const int64_t count = table.Length();
  bool array = true;
  table.ForEach([&](const lua::Value& key, const lua::Value&) {
    if (key.GetKind() != lua::Value::Kind::Integer || key.AsInteger() < 1 ||
        key.AsInteger() > count) {
      array = false;
    }
  });
  return array;
}

// A Lua table used as a set: its keys are the items, each with the value true. Items are
// strings or integers, the kinds a table key keeps as they are.
class ScriptSet {
 public:
  explicit ScriptSet(lua::LuaTable table) : table_(std::move(table)) {}

  std::pair<int, bool> insert(const lua::Value& item) {
    if (item.GetKind() == lua::Value::Kind::String) return Add(item.AsString());
    if (item.GetKind() == lua::Value::Kind::Integer) return Add(item.AsInteger());
    throw std::invalid_argument(std::string("AddRange: a set holds strings or integers, got ") +
                                item.TypeName());
  }

 private:
  template <class Key>
  std::pair<int, bool> Add(const Key& key) {
    const bool fresh = !table_.ContainsKey(key);
    if (fresh) table_.Set(key, lua::Value(true));
    return {0, fresh};
  }

  lua::LuaTable table_;
};

}  // namespace

// Sequences are Lua arrays; results are new arrays (or tables), tests and equalities Lua
// functions whose first result is read as a flag.
void RegisterCorvaneToolExtensions(lua::LuaState& state) {
  lua::ClassBinder<>(state, "CorvaneToolExtensions")
      // An array is tested item by item (test(item)); a table with other keys entry by entry
      // (test(key, value)), giving a new table of the entries kept.
      .Static("KFilter",
              [&state](const lua::LuaTable& sequence, const lua::LuaFunction& test) -> lua::Value {
                if (sequence.IsEmpty()) return lua::LuaTable::New(state);
                if (IsArray(sequence)) {
                  const Items items = PresentItemsOf(sequence, "KFilter");
                  const Items kept = Tools::KFilter(
                      &items, [&test](const lua::Value& item) { return test.Call1(item); });
                  lua::LuaTable result = lua::LuaTable::New(state);
                  for (size_t i = 0; i < kept.size(); ++i) result.Set(int64_t(i + 1), kept[i]);
                  return result;
                }
                lua::LuaTable result = lua::LuaTable::New(state);
                sequence.ForEach([&](const lua::Value& key, const lua::Value& value) {
                  if (!test.Call2(key, value)) return;
                  if (key.GetKind() == lua::Value::Kind::String) {
                    result.Set(key.AsString(), value);
                  } else if (key.GetKind() == lua::Value::Kind::Integer) {
                    result.Set(key.AsInteger(), value);
                  }
                });
                return result;
              })
      .Static("KFirst",
              [](const lua::LuaTable& sequence, int n) {
                const std::optional<Items> items = ItemsOf(sequence);
                return Tools::KFirst(items ? &*items : nullptr, n);
              })
      .Static("KLast",
              [](const lua::LuaTable& sequence, int n) {
                const std::optional<Items> items = ItemsOf(sequence);
                return Tools::KLast(items ? &*items : nullptr, n);
              })
      .Static("KToList",
              [](const lua::LuaTable& sequence) {
                return Tools::KToList(PresentItemsOf(sequence, "KToList"));
              })
      .Static("KToArray",
              [](const lua::LuaTable& sequence) {
                return Tools::KToArray(PresentItemsOf(sequence, "KToArray"));
              })
      .Static(
          "KUnion",
          [](const lua::LuaTable& first, const lua::LuaTable& second,
             const lua::LuaFunction& equal) {
            return Tools::KUnion(
                PresentItemsOf(first, "KUnion"), PresentItemsOf(second, "KUnion"),
                [&equal](const lua::Value& a, const lua::Value& b) { return equal.Call2(a, b); });
          })
      .Static("KJoin",
              [](const lua::LuaTable& sequence, std::string_view separator) {
                std::vector<std::string> texts;
                for (const lua::Value& item : PresentItemsOf(sequence, "KJoin")) {
                  texts.push_back(script_values::TextOf(item));
                }
                return Tools::KJoin(texts, separator);
              })
      .Static("KContains",
              [](const lua::LuaTable& sequence, const lua::Value& value) {
                return Tools::KContains(PresentItemsOf(sequence, "KContains"), value);
              })
      .Static("KFirstOrDefault",
              [](const lua::LuaTable& sequence) {
                const std::optional<Items> items = ItemsOf(sequence);
                return Tools::KFirstOrDefault(items ? &*items : nullptr);
              })
      .Static("KLastOrDefault",
              [](const lua::LuaTable& sequence) {
                return Tools::KLastOrDefault(PresentItemsOf(sequence, "KLastOrDefault"));
              })
      // Shuffles the array in place.
      .Static("Shuffle",
              [](const lua::LuaTable& list) {
                Items items = PresentItemsOf(list, "Shuffle");
                Tools::Shuffle(items);
                for (size_t i = 0; i < items.size(); ++i) list.Set(int64_t(i + 1), items[i]);
              })
      // The set is a table whose keys are its items (value true).
      .Static("AddRange", [](const lua::LuaTable& set, const lua::LuaTable& items) {
        if (set.IsEmpty()) throw std::invalid_argument("AddRange: the set is missing");
        ScriptSet target(set);
        return Tools::AddRange(target, PresentItemsOf(items, "AddRange"));
      });
}

}  // namespace orvessa
