#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/core/MessageArg.h"

namespace engine {

class Component;
class SerializationContext;

// One serialized field of a component type: how a template's value is read into a component
// and how a live component's value is written back out (used by cloning too).
struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, SerializationContext&)> read;
  std::function<nlohmann::json(const Component&, SerializationContext&)> write;
};

using MessageHandler = std::function<void(Component&, const MessageArg&)>;

// The one description of a component type: name, base, factory, serialized fields and the
// messages it answers by name. It serves adding a component by type name, finding one by
// type-name text, reading templates, messages by name and exposing fields to scripts.
class TypeInfo {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  TypeInfo(std::string name, const TypeInfo* base, Factory factory);

  const std::string& Name() const { return name_; }
  const TypeInfo* Base() const { return base_; }
  bool IsAbstract() const { return !factory_; }
  std::unique_ptr<Component> Create() const;
  bool IsA(const TypeInfo& other) const;

  TypeInfo& AddField(FieldInfo field);
  TypeInfo& AddMessage(std::string name, MessageHandler handler);
  // A message without an argument, bound to a member function.
  template <class T>
  TypeInfo& AddMessage(std::string name, void (T::*method)()) {
    return AddMessage(std::move(name), [method](Component& c, const MessageArg&) {
      (static_cast<T&>(c).*method)();
    });
  }

  // Own fields only; AllFields() walks the bases first.
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  std::vector<const FieldInfo*> AllFields() const;
  const FieldInfo* FindField(const std::string& name) const;
  // Searches this type, then its bases.
  const MessageHandler* FindMessage(const std::string& name) const;

 private:
  std::string name_;
  const TypeInfo* base_;
  Factory factory_;
  std::vector<FieldInfo> fields_;
  std::map<std::string, MessageHandler> messages_;
};

// The closed registry of component types by name. Unknown names are refused, never guessed.
class TypeRegistry {
 public:
  static void Add(const TypeInfo& type);
  static const TypeInfo* Find(const std::string& name);
  static std::vector<const TypeInfo*> All();
};

}  // namespace engine

// Declares the type description members of a component class.
#define ENGINE_COMPONENT(Class)                        \
 public:                                               \
  static const ::engine::TypeInfo& StaticType();       \
  const ::engine::TypeInfo& GetType() const override { \
    return StaticType();                               \
  }                                                    \
  const char* TypeName() const override {              \
    return #Class;                                     \
  }                                                    \
                                                       \
 private:
