/*
 * Finds shaders by name and keeps the process-wide tables of property ids and global values. Find
 * tries the registered shaders first and falls back on the built-in list, creating a built-in
 * shader when its cached handle is dead. PropertyToID supplies the key for both the global values
 * and a shader's declared properties, so the overloads taking a name only convert it and pass it
 * on. The tables are static and take no lock, so calls must not overlap across threads.
 */
#include "platform/engine/render/Shader.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"

namespace engine {

namespace {

struct BuiltinShader {
  const char* name;
  int renderQueue;
};

// The size is written out, so it must match the entries: a larger number would leave a null name,
// which the comparison in Find cannot take.
constexpr std::array<BuiltinShader, 8> kBuiltinShaders{{
    {"Diffuse", Shader::kGeometryQueue},
    {"Standard", Shader::kGeometryQueue},
    {"Sprites/Default", Shader::kTransparentQueue},
    {"UI/Default", Shader::kTransparentQueue},
    {"Hidden/Internal-Colored", Shader::kGeometryQueue},
    {"Unlit/Transparent", Shader::kTransparentQueue},
    {"Particles/Additive", Shader::kTransparentQueue},
    // The standard shader of the 2D skeletal-animation runtime's graphics.
    {"Skeletal/Skeleton", Shader::kTransparentQueue},
}};

// Shader objects live in the object store and go with it; the lookup keeps only weak
// handles, so a shader made in a store that is gone is simply made again.
std::map<std::string, std::vector<Ref<Shader>>>& LoadedShaders() {
  // One name may hold several shaders, in order of registration with the newest last.
  static std::map<std::string, std::vector<Ref<Shader>>> shaders;
  return shaders;
}

std::map<std::string, Ref<Shader>>& BuiltinInstances() {
  static std::map<std::string, Ref<Shader>> shaders;
  return shaders;
}

// Each value type has its own table, so one id can hold a float, a colour and a vector at once
// without one replacing another.
template <class Value>
std::unordered_map<int, Value>& Globals() {
  static std::unordered_map<int, Value> values;
  return values;
}

template <class Value>
Value GetGlobal(int id) {
  const auto& values = Globals<Value>();
  // Looked up with find, not [], so reading an unset id adds no entry.
  auto found = values.find(id);
  return found == values.end() ? Value() : found->second;
}

}  // namespace

Shader::Shader(std::string name, int renderQueue, std::vector<std::string> propertyNames)
    : Object(std::move(name)), renderQueue_(renderQueue), propertyNames_(std::move(propertyNames)) {
  // Ids are kept in the order of the names and worked out once, so DeclaresProperty compares
  // integers only.
  for (const std::string& property : propertyNames_) propertyIds_.push_back(PropertyToID(property));
}

Shader* Shader::Find(const std::string& name) {
  if (auto found = LoadedShaders().find(name); found != LoadedShaders().end()) {
    std::vector<Ref<Shader>>& shaders = found->second;
    // Dead handles are dropped here, when their name is next asked for. With A and then B
    // registered under one name, Find gives B, and A once B is destroyed; when none is left the
    // built-in list is tried.
    std::erase_if(shaders, [](const Ref<Shader>& shader) { return !shader; });
    if (!shaders.empty()) return shaders.back().Get();
    LoadedShaders().erase(found);
  }
  auto builtin = std::find_if(kBuiltinShaders.begin(), kBuiltinShaders.end(),
                              [&name](const BuiltinShader& entry) { return name == entry.name; });
  if (builtin == kBuiltinShaders.end()) return nullptr;
  // A reference into the cache, so the assignment below fills it. Without a store the entry stays
  // empty and a later call tries again.
  Ref<Shader>& instance = BuiltinInstances()[name];
  if (!instance) {
    ObjectStore* store = ObjectStore::Current();
    if (!store) return nullptr;
    instance = store->Create<Shader>(name, builtin->renderQueue);
  }
  return instance.Get();
}

void Shader::Register(Shader* shader) {
  // Registering a shader again adds a second handle at the end, which makes it the newest for its
  // name.
  if (shader && !shader->GetName().empty()) LoadedShaders()[shader->GetName()].emplace_back(shader);
}

bool Shader::DeclaresProperty(int id) const {
  // Id 0 stands for the empty name, so it is refused even if a shader lists an empty property
  // name.
  return id != 0 && std::find(propertyIds_.begin(), propertyIds_.end(), id) != propertyIds_.end();
}

int Shader::PropertyToID(std::string_view name) {
  if (name.empty()) return 0;
  static std::unordered_map<std::string, int> ids;
  // The size is read before the insertion, so the first name gets 1 and the next 2, and 0 stays
  // free for the empty name. A known name keeps its id. Ids follow the order of first use, so they
  // must not be saved between runs.
  auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
  return it->second;
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
  SetGlobalFloat(PropertyToID(name), value);
}
void Shader::SetGlobalFloat(int id, float value) {
  Globals<float>()[id] = value;
}
float Shader::GetGlobalFloat(std::string_view name) {
  return GetGlobalFloat(PropertyToID(name));
}
float Shader::GetGlobalFloat(int id) {
  return GetGlobal<float>(id);
}

void Shader::SetGlobalColor(std::string_view name, const Color& value) {
  SetGlobalColor(PropertyToID(name), value);
}
void Shader::SetGlobalColor(int id, const Color& value) {
  Globals<Color>()[id] = value;
}
Color Shader::GetGlobalColor(std::string_view name) {
  return GetGlobalColor(PropertyToID(name));
}
Color Shader::GetGlobalColor(int id) {
  return GetGlobal<Color>(id);
}

void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
  SetGlobalVector(PropertyToID(name), value);
}
void Shader::SetGlobalVector(int id, const Vector4& value) {
  Globals<Vector4>()[id] = value;
}
Vector4 Shader::GetGlobalVector(std::string_view name) {
  return GetGlobalVector(PropertyToID(name));
}
Vector4 Shader::GetGlobalVector(int id) {
  return GetGlobal<Vector4>(id);
}

}  // namespace engine
