/*
 * Converts between the JSON form of a reference and the object it leads to. Reading takes two
 * steps: Parse checks the JSON's shape and fills a ReferenceSpec without looking up objects, and
 * Resolve later turns that spec into an object through the SerializationContext. Resolve needs the
 * tree's objects to be registered in the context by then, since paths and node indices are looked
 * up there. Write goes the other way and relies on the context's record of written objects to tell
 * the tree from the outside.
 */
#include "platform/engine/serial/ReferenceFormat.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/JsonValues.h"

namespace engine::reference_format {

using nlohmann::json;

namespace {

// On failure `out` keeps its old value and the error names the key, passed as `what`. Zero is
// accepted, because node, outside and component indices count from 0.
bool ReadIndex(const json& value, const char* what, int& out, SerializationContext& context) {
  if (!json_values::IsInt(value) || value.get<int>() < 0) {
    context.Error(std::string("a reference's \"") + what + "\" must be a whole number of 0 or " +
                  "more, got " + json_values::KindName(value));
    return false;
  }
  out = value.get<int>();
  return true;
}

std::string Describe(const ReferenceSpec& spec) {
  return spec.kind == ReferenceSpec::Kind::Node ? "node " + std::to_string(spec.node)
                                                : "'" + spec.path + "'";
}

}  // namespace

// The keys are tried in a fixed order: "asset", then "outside", then "node", then "ref". The first
// one present decides the kind, and the later ones do not change it. After a false return `out`
// may be partly filled, so use it only after true.
bool Parse(const json& value, ReferenceSpec& out, SerializationContext& context) {
  // Resetting first makes null come out as Kind::None and keeps values of an earlier parse from
  // leaking into this one.
  out = ReferenceSpec{};
  if (value.is_null()) return true;
  if (!value.is_object()) {
    context.Error("expected a reference ({\"ref\": ...}, {\"asset\": ...} or null), got " +
                  json_values::KindName(value));
    return false;
  }
  if (auto asset = value.find("asset"); asset != value.end()) {
    if (!asset->is_string()) {
      context.Error("\"asset\" must be a string, got " + json_values::KindName(*asset));
      return false;
    }
    out.kind = ReferenceSpec::Kind::Asset;
    out.path = asset->get<std::string>();
    return true;
  }
  if (auto outside = value.find("outside"); outside != value.end()) {
    out.kind = ReferenceSpec::Kind::Outside;
    return ReadIndex(*outside, "outside", out.outside, context);
  }
  auto path = value.find("ref");
  auto node = value.find("node");
  // With {"ref": "A/B", "node": 5} the kind becomes Node and Resolve looks up index 5; the path is
  // still stored in the spec below.
  if (node != value.end()) {
    out.kind = ReferenceSpec::Kind::Node;
    if (!ReadIndex(*node, "node", out.node, context)) return false;
  } else if (path != value.end()) {
    if (!path->is_string()) {
      context.Error("\"ref\" must be a string path, got " + json_values::KindName(*path));
      return false;
    }
    out.kind = ReferenceSpec::Kind::Path;
  } else {
    context.Error("a reference needs \"ref\", \"asset\" or \"outside\"");
    return false;
  }
  if (path != value.end() && path->is_string()) out.path = path->get<std::string>();
  if (auto component = value.find("component"); component != value.end()) {
    if (!component->is_string()) {
      context.Error("\"component\" must be a type name, got " + json_values::KindName(*component));
      return false;
    }
    // The type is looked up while parsing, so an unknown name is reported here, before any object
    // is searched for.
    out.component = context.FindType(component->get<std::string>());
    if (!out.component) {
      context.Error("unknown component type '" + component->get<std::string>() + "'");
      return false;
    }
  }
  if (auto index = value.find("index"); index != value.end()) {
    if (!ReadIndex(*index, "index", out.componentIndex, context)) return false;
  }
  return true;
}

// IsA also accepts types derived from `type`, and Write counts with the same test, so the two must
// change together. With index 1, the first match compares 1 and lowers it to 0, and the second
// match is returned. A negative index finds nothing.
Component* NthComponent(const SceneObject& object, const TypeInfo& type, int index) {
  for (Component* component : object.Components()) {
    if (!component->GetType().IsA(type)) continue;
    if (index-- == 0) return component;
  }
  return nullptr;
}

// A true result does not promise an object: `out` is also nullptr for a null reference and for an
// outside object that has since gone.
bool Resolve(const ReferenceSpec& spec, SerializationContext& context, Object*& out) {
  out = nullptr;
  switch (spec.kind) {
    case ReferenceSpec::Kind::None:
      return true;
    case ReferenceSpec::Kind::Asset:
      // ResolveAsset records the error itself, so a second one here would count the same failure
      // twice.
      out = context.ResolveAsset(spec.path);
      return out != nullptr;
    case ReferenceSpec::Kind::Outside: {
      Ref<Object> outside;
      if (!context.GetOutside(spec.outside, outside)) {
        context.Error("the reference points outside the tree (" + std::to_string(spec.outside) +
                      "), which only a copy can do");
        return false;
      }
      out = outside.Get();
      return true;
    }
    case ReferenceSpec::Kind::Path:
    case ReferenceSpec::Kind::Node:
      break;
  }
  SceneObject* object = spec.kind == ReferenceSpec::Kind::Node ? context.FindNode(spec.node)
                                                               : context.FindObject(spec.path);
  if (!object) {
    context.Error("the reference " + Describe(spec) + " leads to no object of the tree");
    return false;
  }
  // Without a component the reference means the scene object itself.
  if (!spec.component) {
    out = object;
    return true;
  }
  out = NthComponent(*object, *spec.component, spec.componentIndex);
  if (!out) {
    context.Error("the object " + Describe(spec) + " has no component '" + spec.component->Name() +
                  "'" +
                  (spec.componentIndex > 0 ? " number " + std::to_string(spec.componentIndex)
                                           : std::string()));
    return false;
  }
  return true;
}

namespace {

json WriteTreeObject(const SerializationContext::WrittenObject& written) {
  json value = json::object();
  value["ref"] = written.path;
  if (written.ambiguous) value["node"] = written.node;
  return value;
}

}  // namespace

// The object's whole tree must have gone through NoteWritten before this runs. An object not yet
// noted looks like one outside the tree and would be written as an asset or an outside index. A
// null or dead object becomes JSON null.
json Write(const Object* object, SerializationContext& context) {
  if (!object || !object->IsAlive()) return nullptr;
  if (const auto* sceneObject = dynamic_cast<const SceneObject*>(object)) {
    if (const auto* written = context.FindWritten(sceneObject)) return WriteTreeObject(*written);
  } else if (const auto* component = dynamic_cast<const Component*>(object)) {
    const SceneObject* owner = component->GetSceneObject();
    if (const auto* written = owner ? context.FindWritten(owner) : nullptr) {
      json value = WriteTreeObject(*written);
      const TypeInfo& type = component->GetType();
      // Noting the type lets FindType answer for this name when the same context reads the data
      // back, even if the registry does not know it.
      context.NoteType(type);
      value["component"] = type.Name();
      // The index counts the matching components in front of this one. The second of two
      // components of one type gets 1; the first gets 0, which is left out because componentIndex
      // defaults to 0.
      int index = 0;
      for (Component* other : owner->Components()) {
        if (other == component) break;
        if (other->GetType().IsA(type)) ++index;
      }
      if (index > 0) value["index"] = index;
      return value;
    }
  }
  // Reached by assets, by scene objects outside the tree and by components whose owner is missing
  // or outside it. An asset path is preferred, since an outside index means something only to this
  // context's side table.
  if (std::string assetPath = context.AssetPathOf(*object); !assetPath.empty()) {
    return json{{"asset", assetPath}};
  }
  return json{{"outside", context.AddOutside(object)}};
}

}  // namespace engine::reference_format
