/*
 * Exposes the callback registry to scripts as shared objects. Add wraps both script values in
 * std::any, and GetDelegates turns them back through ToLuaValue into fresh tables, so a script
 * that edits a returned table does not alter the registry. The registry does not run the
 * callbacks; the script that fetches the pairs does that.
 */
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/helper/Log.h"
#include "core/lua/KEDelegate.h"
#include "core/lua/ObjectArrayValues.h"
#include "platform/lua/Lua.h"

// Must stand before the first use of SharedClass for this type, or the primary template would be
// instantiated instead.
template <>
struct lua::SharedClass<orvessa::KEDelegate> : std::true_type {};

namespace orvessa {

namespace {

// A half that cannot be converted becomes nil with a log line, so the pair keeps its place in the
// list.
lua::Value PairHalf(const std::any& half, const std::string& key) {
  if (std::optional<lua::Value> value = ToLuaValue(half)) return *value;
  Log::Error("KEDelegate.GetDelegates: a pair of '{0}' holds a value scripts cannot take ({1})",
             key, std::string(half.type().name()));
  return {};
}

// A pair crosses as a table {callback = , argument = }.
lua::LuaTable PairTable(lua::LuaState& state, const KEDelegate::DelegatePair& pair,
                        const std::string& key) {
  lua::LuaTable table = lua::LuaTable::New(state);
  table.Set("callback", PairHalf(pair.callback, key));
  table.Set("argument", PairHalf(pair.argument, key));
  return table;
}

}  // namespace

// A registry is an object made with KEDelegate.New(); its pairs hold script values.
void RegisterKEDelegate(lua::LuaState& state) {
  using lua::Value;
  lua::SharedClassBinder<KEDelegate>(state, "KEDelegate")
      .Static("New", [] { return std::make_shared<KEDelegate>(); })
      .Method("Add",
              [](KEDelegate& self, const std::string& key, const Value& callback,
                 const Value& argument) { self.Add(key, std::any(callback), std::any(argument)); })
      // The key's pairs in order, nil when it has none.
      .Method(
          "GetDelegates",
          [&state](KEDelegate& self, const std::string& key) -> std::optional<std::vector<Value>> {
            std::optional<KEDelegate::DelegateList> pairs = self.GetDelegates(key);
            // Keeps an unknown key apart from a list: the script gets nil, not an empty table.
            if (!pairs) return std::nullopt;
            std::vector<Value> tables;
            for (const KEDelegate::DelegatePair& pair : *pairs) {
              tables.emplace_back(PairTable(state, pair, key));
            }
            return tables;
          })
      .Method("RemoveDelegates", &KEDelegate::RemoveDelegates);
}

}  // namespace orvessa
