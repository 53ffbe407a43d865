#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/helper/Log.h"
#include "core/lua/KEDelegate.h"
#include "core/lua/ObjectArrayValues.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedBox.h"

namespace orvessa {

namespace {

using Self = std::shared_ptr<KEDelegate>;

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

Self Checked(const Self& self) {
  if (!self) throw std::invalid_argument("KEDelegate: call it on an instance (d:Add(...))");
  return self;
}

}  // namespace

// A registry is a box made with KEDelegate.New(); its pairs hold script values.
void RegisterKEDelegate(lua::LuaState& state) {
  using lua::Value;
  lua::ClassBinder<>(state, "KEDelegate")
      .Static("New", [] { return std::make_shared<KEDelegate>(); })
      .Static("Add",
              [](const Self& self, const std::string& key, const Value& callback,
                 const Value& argument) {
                Checked(self)->Add(key, std::any(callback), std::any(argument));
              })
      // The key's pairs in order, nil when it has none.
      .Static(
          "GetDelegates",
          [&state](const Self& self, const std::string& key) -> std::optional<std::vector<Value>> {
            std::optional<KEDelegate::DelegateList> pairs = Checked(self)->GetDelegates(key);
            if (!pairs) return std::nullopt;
            std::vector<Value> tables;
            for (const KEDelegate::DelegatePair& pair : *pairs) {
              tables.emplace_back(PairTable(state, pair, key));
            }
            return tables;
          })
      .Static("RemoveDelegates", [](const Self& self, const std::string& key) {
        Checked(self)->RemoveDelegates(key);
      });
  lua::BindSharedClass<KEDelegate>(state, "KEDelegate");
}

}  // namespace orvessa
