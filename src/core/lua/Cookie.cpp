#include "core/lua/Cookie.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace orvessa {

namespace {

struct Store {
  std::unordered_map<std::string, lua::Value> _hashtable;
  std::unordered_map<std::string, lua::LuaFunction> _getters;
  std::unordered_map<std::string, lua::LuaFunction> _setters;
  std::unordered_map<std::string, std::vector<lua::LuaFunction>> _setListeners;
};

Store& TheStore() {
  static Store store;
  return store;
}

lua::Value FirstResult(const std::optional<std::vector<lua::Value>>& results) {
  return results && !results->empty() ? results->front() : lua::Value();
}

bool SameFunction(const lua::LuaFunction& a, const lua::LuaFunction& b) {
  return lua::Value(a) == lua::Value(b);
}

}  // namespace

void Cookie::Define(const std::string& key, const lua::LuaFunction& getter,
                    const lua::LuaFunction& setter) {
  Store& store = TheStore();
  if (store._getters.count(key)) throw std::runtime_error("Duplicated getter of : " + key);
  if (store._setters.count(key)) throw std::runtime_error("Duplicated setter of : " + key);
  if (!getter.IsEmpty()) store._getters.emplace(key, getter);
  if (!setter.IsEmpty()) store._setters.emplace(key, setter);
}

void Cookie::Set(const std::string& key, const lua::Value& value) {
  Store& store = TheStore();
  if (auto setter = store._setters.find(key); setter != store._setters.end()) {
    // A copy: the setter may redefine the store while it runs.
    const lua::LuaFunction function = setter->second;
    function.Call({lua::Value(key), value});
  } else {
    DefaultSetter(key, value);
  }
  // The list is read again before each call: a listener added during the round is called
  // too, one removed before its turn is not, and a removal never makes the round skip the
  // listener that moves into the removed one's place.
  std::vector<lua::LuaFunction> called;
  while (true) {
    auto listeners = store._setListeners.find(key);
    if (listeners == store._setListeners.end()) break;
    const auto next = std::find_if(
        listeners->second.begin(), listeners->second.end(), [&](const lua::LuaFunction& f) {
          return std::none_of(called.begin(), called.end(),
                              [&](const lua::LuaFunction& done) { return SameFunction(done, f); });
        });
    if (next == listeners->second.end()) break;
    const lua::LuaFunction listener = *next;
    called.push_back(listener);
    listener.Call();
  }
}

lua::Value Cookie::Get(const std::string& key) {
  Store& store = TheStore();
  const auto stored = store._hashtable.find(key);
  const lua::Value value = stored != store._hashtable.end() ? stored->second : lua::Value();
  if (auto getter = store._getters.find(key); getter != store._getters.end()) {
    const lua::LuaFunction function = getter->second;
    return FirstResult(function.Call({value}));
  }
  return DefaultGetter(value);
}

lua::Value Cookie::Get(const std::string& key, const lua::LuaFunction& fallback) {
  if (TheStore()._hashtable.count(key)) return Get(key);
  if (fallback.IsEmpty()) return {};
  return FirstResult(fallback.Call());
}

void Cookie::AddSetListener(const std::string& key, const lua::LuaFunction& listener) {
  if (listener.IsEmpty()) throw std::invalid_argument("CookieSetListener cannot be null!");
  std::vector<lua::LuaFunction>& listeners = TheStore()._setListeners[key];
  const bool known = std::any_of(listeners.begin(), listeners.end(),
                                 [&](const auto& other) { return SameFunction(other, listener); });
  if (known) throw std::runtime_error("Duplicated set listner");
  listeners.push_back(listener);
}

void Cookie::RemoveSetListner(const std::string& key, const lua::LuaFunction& listener) {
  std::vector<lua::LuaFunction>& listeners = TheStore()._setListeners[key];
  const auto found = std::find_if(listeners.begin(), listeners.end(), [&](const auto& other) {
    return !listener.IsEmpty() && SameFunction(other, listener);
  });
  if (found == listeners.end()) throw std::runtime_error("Not exist listener");
  listeners.erase(found);
}

void Cookie::DefaultSetter(const std::string& key, const lua::Value& value) {
  // A nil is stored like any other value: the key then holds a value, so Get(key, function)
  // answers with the getter's view of nil instead of the function's result.
  TheStore()._hashtable[key] = value;
}

void Cookie::Clear() {
  TheStore() = Store();
}

}  // namespace orvessa
