/*
 * Describes component types and finds them by name. Each TypeInfo points to its base, so lookups
 * for fields, messages and kinship climb that chain from the most derived type. The registry
 * stores pointers to descriptions it does not own, so they must outlive it, and a mutex guards its
 * lookups and additions.
 */
#include "platform/engine/core/TypeRegistry.h"

#include <mutex>
#include <unordered_map>

#include "platform/engine/core/Component.h"

namespace engine {

TypeInfo::TypeInfo(std::string name, const TypeInfo* base, Factory factory)
    : name_(std::move(name)), base_(base), factory_(std::move(factory)) {}

// An abstract type has no factory and gives nullptr.
std::unique_ptr<Component> TypeInfo::Create() const {
  return factory_ ? factory_() : nullptr;
}

// A type is also itself; identity is by address, not by name.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->base_) {
    if (type == &other) return true;
  }
  return false;
}

TypeInfo& TypeInfo::AddField(FieldInfo field) {
  fields_.push_back(std::move(field));
  return *this;
}

TypeInfo& TypeInfo::AddMessage(std::string name, MessageHandler handler) {
  // Adding a name again on the same type replaces its handler.
  messages_[std::move(name)] = std::move(handler);
  return *this;
}

// Base fields come first. The pointers lead into the fields_ vectors, so a later AddField may
// invalidate them.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> all;
  if (base_) all = base_->AllFields();
  for (const auto& field : fields_) all.push_back(&field);
  return all;
}

// A derived field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(const std::string& name) const {
  for (const TypeInfo* type = this; type; type = type->base_) {
    for (const auto& field : type->fields_) {
      if (field.name == name) return &field;
    }
  }
  return nullptr;
}

const MessageHandler* TypeInfo::FindMessage(const std::string& name) const {
  for (const TypeInfo* type = this; type; type = type->base_) {
    auto it = type->messages_.find(name);
    if (it != type->messages_.end()) return &it->second;
  }
  return nullptr;
}

namespace {
struct Registry {
  std::mutex mutex;
  std::unordered_map<std::string, const TypeInfo*> byName;
  std::vector<const TypeInfo*> ordered;
};
// Created on first use, so types can register during static initialization in any order.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

void TypeRegistry::Add(const TypeInfo& type) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  // The first registration of a name wins; a repeat changes neither container, which keeps them in
  // step.
  if (registry.byName.emplace(type.Name(), &type).second) registry.ordered.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto it = registry.byName.find(name);
  return it == registry.byName.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  // Returns a copy in registration order, so callers can walk it without the lock.
  return registry.ordered;
}

}  // namespace engine
