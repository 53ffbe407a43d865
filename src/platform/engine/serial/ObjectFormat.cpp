/*
 * Builds object trees from JSON and writes them back, one recursive call per object. Reading
 * creates each object detached, hangs it under its parent, registers it in the context by path,
 * then fills in its placement, components and children, stopping at the first recorded error.
 * Component fields go through the read and write functions of the type registry, while the
 * context's location guards tie an error to its place. Writing needs two passes: NoteTree first
 * gives the objects their paths, so that a field stored by Write can refer to an object that comes
 * later in the tree.
 */
#include "platform/engine/serial/ObjectFormat.h"

#include <initializer_list>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/FieldCodecs.h"
#include "platform/engine/serial/JsonValues.h"
#include "platform/engine/serial/SerializationSteps.h"

namespace engine::object_format {

using nlohmann::json;

namespace {

// Deeper trees are refused rather than risking the stack on hostile data.
constexpr int kMaxDepth = 200;

// Looking up optional members by name would never notice a misspelt one, so this goes over the
// object's own keys instead. It stops at the first stranger; `what` ends the message, as in:
// unknown member "postion" in "transform".
bool KnownMembers(const json& value, std::initializer_list<const char*> names, const char* what,
                  SerializationContext& context) {
  for (const auto& [key, member] : value.items()) {
    bool known = false;
    for (const char* name : names) known = known || key == name;
    if (!known) {
      context.Error(std::string("unknown member \"") + key + "\" in " + what);
      return false;
    }
  }
  return true;
}

// A missing member succeeds and leaves `out` alone, so the caller's initial value is the default.
// An explicit null is not missing: it is refused like any other non-string.
bool ReadString(const json& object, const char* member, std::string& out,
                SerializationContext& context) {
  auto found = object.find(member);
  if (found == object.end()) return true;
  if (!found->is_string()) {
    context.Error(std::string("\"") + member + "\" must be a string, got " +
                  json_values::KindName(*found));
    return false;
  }
  out = found->get<std::string>();
  return true;
}

// Same contract as ReadString, for types that have a field codec. The guard makes the codec's
// errors name this member.
template <class T>
bool ReadOptional(const json& object, const char* member, T& out, SerializationContext& context) {
  auto found = object.find(member);
  if (found == object.end()) return true;
  auto at = context.AtField(member);
  return FieldCodec<T>::Read(*found, out, context);
}

// The locals start from the current placement, so {"position": [1, 2, 3]} changes the position
// only. They are applied after all three have been read, so a bad "scale" leaves the transform
// untouched.
bool ReadTransform(const json& value, Transform& transform, SerializationContext& context) {
  if (!value.is_object()) {
    context.Error("\"transform\" must be an object, got " + json_values::KindName(value));
    return false;
  }
  if (!KnownMembers(value, {"position", "rotation", "scale"}, "\"transform\"", context)) {
    return false;
  }
  Vector3 position = transform.LocalPosition();
  Quaternion rotation = transform.LocalRotation();
  Vector3 scale = transform.LocalScale();
  if (!ReadOptional(value, "position", position, context) ||
      !ReadOptional(value, "rotation", rotation, context) ||
      !ReadOptional(value, "scale", scale, context)) {
    return false;
  }
  transform.SetLocalPosition(position);
  transform.SetLocalRotation(rotation);
  transform.SetLocalScale(scale);
  return true;
}

// Fields that are not listed keep the values the component was created with. A default
// nlohmann::json object is sorted by key, so the fields are set in that order and not in the order
// of the text; a field's reader cannot count on another having run first.
bool ReadFields(const json& fields, Component& component, SerializationContext& context) {
  if (!fields.is_object()) {
    context.Error("\"fields\" must be an object, got " + json_values::KindName(fields));
    return false;
  }
  const TypeInfo& type = component.GetType();
  for (const auto& [name, value] : fields.items()) {
    auto at = context.AtField(name);
    const FieldInfo* field = type.FindField(name);
    // A registered field that has no read function is reported as if it did not exist.
    if (!field || !field->read) {
      context.Error("'" + type.Name() + "' has no field '" + name + "'");
      return false;
    }
    field->read(component, value, context);
    // The outcome of the read is taken from the context, so an error recorded there earlier would
    // stop the loop as well.
    if (context.HasErrors()) return false;
  }
  return true;
}

// The type is checked before AddComponent, so a refused type adds nothing. A later failure, such
// as a bad field, leaves the component on the object, to go when the caller destroys the tree.
bool ReadComponent(const json& value, SceneObject& object, SerializationContext& context) {
  if (!value.is_object()) {
    context.Error("a component must be an object, got " + json_values::KindName(value));
    return false;
  }
  auto typeName = value.find("type");
  if (typeName == value.end() || !typeName->is_string()) {
    context.Error("a component needs \"type\": a registered type name");
    return false;
  }
  auto at = context.AtComponent(typeName->get<std::string>());
  if (!KnownMembers(value, {"type", "enabled", "fields"}, "a component", context)) return false;
  const TypeInfo* type = context.FindType(typeName->get<std::string>());
  if (!type) {
    context.Error("unknown component type '" + typeName->get<std::string>() + "'");
    return false;
  }
  if (type->IsAbstract()) {
    context.Error("'" + type->Name() + "' is abstract and cannot be added");
    return false;
  }
  if (type->IsA(Transform::StaticType())) {
    context.Error("the Transform is described by \"transform\", not as a component");
    return false;
  }
  Component* component = object.AddComponent(*type);
  if (!component) {
    context.Error("'" + type->Name() + "' could not be added");
    return false;
  }
  if (auto enabled = value.find("enabled"); enabled != value.end()) {
    bool on = true;
    {
      // The inner block ends the "enabled" location early, so later errors are not reported under
      // it.
      auto atEnabled = context.AtField("enabled");
      if (!FieldCodec<bool>::Read(*enabled, on, context)) return false;
    }
    // For a component that is not a behaviour, true is accepted and changes nothing; only false is
    // an error.
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
      behaviour->SetEnabled(on);
    } else if (!on) {
      context.Error("'" + type->Name() + "' is not a behaviour and cannot be disabled");
      return false;
    }
  }
  if (auto fields = value.find("fields"); fields != value.end()) {
    return ReadFields(*fields, *component, context);
  }
  return true;
}

// Returns nullptr only when no object was made. Later failures return the partly built object, so
// a non-null result does not mean success: the context's errors decide that.
SceneObject* ReadObject(const json& value, Transform* parent, const std::string* parentPath,
                        int depth, SerializationContext& context) {
  if (!value.is_object()) {
    context.Error("an object must be a JSON object, got " + json_values::KindName(value));
    return nullptr;
  }
  // Read starts at depth 0 even when a parent is given, so levels above the new root do not count.
  // Depth 200 is still built and 201 is refused.
  if (depth > kMaxDepth) {
    context.Error("the tree is deeper than " + std::to_string(kMaxDepth) + " levels");
    return nullptr;
  }
  // Read ahead of the other members because both creation and the path need it.
  std::string name = "New Object";
  if (!ReadString(value, "name", name, context)) return nullptr;
  SceneObject* object = SceneObject::CreateDetached(name);
  if (!object) {
    context.Error("there is no object store to build in");
    return nullptr;
  }
  // Attached before anything else can fail, so a half-built child already hangs in the tree and is
  // reached from its root during cleanup.
  if (parent) object->GetTransform()->SetParent(parent, false);
  // No parent path gives "", then "" with "Panel" gives "Panel", and "Panel" with "Icon" gives
  // "Panel/Icon". The root's own name is thus in no path. NoteTree joins names by the same rule,
  // and the two must stay in step.
  const std::string path =
      !parentPath ? std::string() : (parentPath->empty() ? name : *parentPath + "/" + name);
  context.AddObject(path, object);
  auto at = context.AtObject(path);

  if (!KnownMembers(value,
                    {"name", "active", "tag", "layer", "transform", "components", "children"},
                    "an object", context)) {
    return object;
  }
  bool active = true;
  std::string tag = "Untagged";
  int layer = 0;
  if (!ReadOptional(value, "active", active, context) || !ReadString(value, "tag", tag, context) ||
      !ReadOptional(value, "layer", layer, context)) {
    return object;
  }
  if (layer < 0 || layer > 31) {
    context.Error("\"layer\" must be between 0 and 31, got " + std::to_string(layer));
    return object;
  }
  object->SetActive(active);
  object->SetTag(tag);
  object->SetLayer(layer);
  if (auto transform = value.find("transform"); transform != value.end()) {
    if (!ReadTransform(*transform, *object->GetTransform(), context)) return object;
  }
  if (auto components = value.find("components"); components != value.end()) {
    if (!components->is_array()) {
      context.Error("\"components\" must be a list, got " + json_values::KindName(*components));
      return object;
    }
    for (const json& component : *components) {
      if (!ReadComponent(component, *object, context)) return object;
    }
  }
  if (auto children = value.find("children"); children != value.end()) {
    if (!children->is_array()) {
      context.Error("\"children\" must be a list, got " + json_values::KindName(*children));
      return object;
    }
    for (const json& child : *children) {
      // The result can be ignored: the child is attached to its parent already, and a failure
      // shows in the context.
      ReadObject(child, object->GetTransform(), &path, depth + 1, context);
      if (context.HasErrors()) return object;
    }
  }
  return object;
}

// Collected in child index order, which becomes the order of the written "children" list.
std::vector<SceneObject*> Children(const SceneObject& object) {
  std::vector<SceneObject*> children;
  const Transform* transform = object.GetTransform();
  children.reserve(static_cast<size_t>(transform->ChildCount()));
  for (int i = 0; i < transform->ChildCount(); ++i) {
    children.push_back(transform->GetChild(i)->GetSceneObject());
  }
  return children;
}

// "enabled" is written for behaviours only, in line with ReadComponent, which cannot disable
// anything else. Fields without a write function are left out.
json WriteComponent(const Component& component, SerializationContext& context) {
  const TypeInfo& type = component.GetType();
  context.NoteType(type);
  auto at = context.AtComponent(type.Name());
  json item = json::object();
  item["type"] = type.Name();
  if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) {
    item["enabled"] = behaviour->IsEnabled();
  }
  json fields = json::object();
  for (const FieldInfo* field : type.AllFields()) {
    if (!field->write) continue;
    auto atField = context.AtField(field->name);
    fields[field->name] = field->write(component, context);
  }
  item["fields"] = std::move(fields);
  return item;
}

}  // namespace

SceneObject* Read(const json& value, Transform* parent, const std::string* parentPath,
                  SerializationContext& context) {
  return ReadObject(value, parent, parentPath, 0, context);
}

// `path` belongs to `object` itself; pass "" for a root, so that its children get their bare
// names. Siblings with the same name are noted under the same path.
void NoteTree(const SceneObject& object, const std::string& path, SerializationContext& context) {
  context.NoteWritten(&object, path);
  for (SceneObject* child : Children(object)) {
    NoteTree(*child, path.empty() ? child->GetName() : path + "/" + child->GetName(), context);
  }
}

json Write(const SceneObject& object, SerializationContext& context) {
  const Transform& transform = *object.GetTransform();
  json value = json::object();
  value["name"] = object.GetName();
  value["active"] = object.ActiveSelf();
  value["tag"] = object.GetTag();
  value["layer"] = object.GetLayer();
  value["transform"] = {
      {"position", FieldCodec<Vector3>::Write(transform.LocalPosition(), context)},
      {"rotation", FieldCodec<Quaternion>::Write(transform.LocalRotation(), context)},
      {"scale", FieldCodec<Vector3>::Write(transform.LocalScale(), context)}};
  json components = json::array();
  for (Component* component : object.Components()) {
    // The placement is stored under "transform" above, and ReadComponent refuses a Transform in
    // this list.
    if (component == object.GetTransform()) continue;
    // Has to come before WriteComponent, so that field values it changes are the ones stored.
    SerializationSteps::BeforeStore(*component);
    components.push_back(WriteComponent(*component, context));
  }
  value["components"] = std::move(components);
  json children = json::array();
  for (SceneObject* child : Children(object)) children.push_back(Write(*child, context));
  value["children"] = std::move(children);
  return value;
}

}  // namespace engine::object_format
