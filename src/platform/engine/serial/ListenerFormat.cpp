/*
 * Converts an event's template listeners between JSON and PersistentListener records. Reading has
 * two stages: the list entries are first parsed and checked into pending records, then the whole
 * set goes into the event and fixups are deferred for targets and object arguments, because the
 * objects they lead to may not exist yet. The fixups address listeners by index, so the event's
 * list must keep its order until they have run. Writing takes one pass and asks the reference
 * format how to lead to a target or object argument. Failures are recorded in the shared context
 * under the field's location.
 */
#include "platform/engine/serial/ListenerFormat.h"

#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/JsonValues.h"
#include "platform/engine/serial/ReferenceFormat.h"

namespace engine::listener_format {

using nlohmann::json;

namespace {

// Carries one parsed entry between the two stages: the listener with its plain values, and the
// references that still have to be resolved. The listener's own target stays unset until a fixup
// fills it in.
struct PendingListener {
  PersistentListener listener;
  ReferenceSpec target;
  ReferenceSpec argument;  // Kind::None unless the argument is a reference
};

// A missing or null target leaves the kind at None, and "component" is then not looked at. For any
// other target that reads well, `out.component` is set, which ReadOne relies on to check the
// method.
bool ReadTarget(const json& listener, ReferenceSpec& out, SerializationContext& context) {
  out = ReferenceSpec{};
  auto target = listener.find("target");
  if (target == listener.end() || target->is_null()) return true;
  if (target->is_string()) {
    out.kind = ReferenceSpec::Kind::Path;
    out.path = target->get<std::string>();
  } else if (!reference_format::Parse(*target, out, context)) {
    return false;
  }
  // A reference object may already name its component type, and that one wins over the listener's
  // "component". A plain path such as "A/B" carries no type, so the member is required there.
  if (!out.component) {
    auto component = listener.find("component");
    if (component == listener.end() || !component->is_string()) {
      context.Error("a listener with a target needs \"component\": the target's type name");
      return false;
    }
    out.component = context.FindType(component->get<std::string>());
    if (!out.component) {
      context.Error("unknown component type '" + component->get<std::string>() + "'");
      return false;
    }
  }
  return true;
}

// The JSON kind alone picks the argument's type: 3 becomes an int, 3.0 a float, and 3000000000 is
// refused rather than turned into a float. An object is only parsed here; its value reaches the
// listener in a fixup.
bool ReadArgument(const json& value, PendingListener& out, SerializationContext& context) {
  switch (value.type()) {
    case json::value_t::null:
      return true;
    case json::value_t::boolean:
      out.listener.argument = value.get<bool>();
      return true;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      if (!json_values::IsInt(value)) {
        context.Error("the argument " + value.dump() + " does not fit a 32-bit whole number");
        return false;
      }
      out.listener.argument = value.get<int>();
      return true;
    case json::value_t::number_float:
      if (!json_values::FitsFloat(value)) {
        context.Error("the argument " + value.dump() + " does not fit a 32-bit float");
        return false;
      }
      out.listener.argument = value.get<float>();
      return true;
    case json::value_t::string:
      out.listener.argument = value.get<std::string>();
      return true;
    case json::value_t::object:
      return reference_format::Parse(value, out.argument, context);
    default:
      context.Error(
          "a listener's \"arg\" must be null, a boolean, a number, a string or a "
          "reference, got " +
          json_values::KindName(value));
      return false;
  }
}

// Fills `out` step by step, so a failure can leave it half filled; Read then drops the whole list.
bool ReadOne(const json& value, bool dynamicAllowed, PendingListener& out,
             SerializationContext& context) {
  if (!value.is_object()) {
    context.Error("a listener must be an object, got " + json_values::KindName(value));
    return false;
  }
  if (!ReadTarget(value, out.target, context)) return false;
  auto method = value.find("method");
  if (method == value.end() || !method->is_string() || method->get<std::string>().empty()) {
    context.Error("a listener needs \"method\": a message name");
    return false;
  }
  out.listener.method = method->get<std::string>();
  // The name can be checked only against a known component type. Without a target there is none,
  // and any non-empty name is accepted.
  if (out.target.component && !out.target.component->FindMessage(out.listener.method)) {
    context.Error("'" + out.target.component->Name() + "' has no method '" + out.listener.method +
                  "'");
    return false;
  }
  if (auto mode = value.find("mode"); mode != value.end()) {
    // A "mode" that is not a string turns into an empty name, which matches neither word and ends
    // in the error below.
    const std::string name = mode->is_string() ? mode->get<std::string>() : std::string();
    if (name == "dynamic") {
      if (!dynamicAllowed) {
        context.Error(
            "a dynamic listener needs an event whose value is a boolean, a whole "
            "number, a number or a string");
        return false;
      }
      out.listener.mode = ListenerMode::Dynamic;
    } else if (name != "constant") {
      context.Error("a listener's \"mode\" must be \"constant\" or \"dynamic\"");
      return false;
    }
  }
  // Read in dynamic mode too, so a bad "arg" is refused whatever the mode.
  if (auto argument = value.find("arg"); argument != value.end()) {
    return ReadArgument(*argument, out, context);
  }
  return true;
}

// The reverse of ReadArgument. Floats go through json_values::Float, so 0.1f is written as 0.1;
// booleans, ints and strings convert to JSON directly.
json WriteArgument(const MessageArg& argument, SerializationContext& context) {
  return std::visit(
      [&context](const auto& value) -> json {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, float>) {
          return json_values::Float(value);
        } else if constexpr (std::is_same_v<T, Ref<Object>>) {
          return reference_format::Write(value.Get(), context);
        } else {
          return value;
        }
      },
      argument);
}

}  // namespace

// Until the whole list has been read the event is not touched, so a false return leaves its
// listeners as they were.
bool Read(const json& value, EventBase& out, bool dynamicAllowed, SerializationContext& context) {
  if (!value.is_object() || !value.contains("listeners") || !value["listeners"].is_array()) {
    context.Error("an event must be {\"listeners\": [...]}, got " +
                  (value.is_object() ? std::string("an object without a list of listeners")
                                     : json_values::KindName(value)));
    return false;
  }
  const json& list = value["listeners"];
  std::vector<PendingListener> pending(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    // The guard ends with each turn, so the next one appends to the bare field name again:
    // "onClick listener 0", then "onClick listener 1".
    auto at = context.AtField(context.CurrentLocation().field + " listener " + std::to_string(i));
    if (!ReadOne(list[i], dynamicAllowed, pending[i], context)) return false;
  }
  std::vector<PersistentListener> listeners;
  listeners.reserve(pending.size());
  for (const PendingListener& item : pending) listeners.push_back(item.listener);
  out.SetPersistentListeners(std::move(listeners));

  // The event lives inside a component of the tree, so its address holds until the fixups
  // have run.
  EventBase* event = &out;
  SerializationContext* shared = &context;
  for (size_t i = 0; i < pending.size(); ++i) {
    const int index = static_cast<int>(i);
    // Kept as text because the context has moved on to other places by the time a fixup runs. The
    // fixup enters this location again, so a failed reference is still reported against its
    // listener.
    const std::string where = context.CurrentLocation().field + " listener " + std::to_string(i);
    if (pending[i].target.kind != ReferenceSpec::Kind::None) {
      context.Defer([event, shared, index, where, spec = pending[i].target] {
        auto at = shared->AtField(where);
        Object* target = nullptr;
        if (!reference_format::Resolve(spec, *shared, target)) return;
        event->SetPersistentTarget(index, Ref<Component>(dynamic_cast<Component*>(target)));
      });
    }
    if (pending[i].argument.kind != ReferenceSpec::Kind::None) {
      context.Defer([event, shared, index, where, spec = pending[i].argument] {
        auto at = shared->AtField(where);
        Object* argument = nullptr;
        if (!reference_format::Resolve(spec, *shared, argument)) return;
        event->SetPersistentArgument(index, MessageArg(Ref<Object>(argument)));
      });
    }
  }
  return true;
}

json Write(const EventBase& event, SerializationContext& context) {
  json list = json::array();
  for (int i = 0; i < event.PersistentListenerCount(); ++i) {
    const PersistentListener& listener = event.GetPersistentListener(i);
    json item = json::object();
    // A listener without a live target gets a null "target" and no "component", a form ReadTarget
    // accepts.
    if (Component* target = listener.target.Get()) {
      json reference = reference_format::Write(target, context);
      item["component"] = target->GetType().Name();
      // A plain path reads best; anything more (node, index, outside) keeps the object form.
      const bool plain = reference.is_object() && reference.size() == 2 &&
                         reference.contains("ref") && reference.contains("component");
      // The listener's own "component" already holds the type name, so a two-member reference can
      // shrink to its path string.
      item["target"] = plain ? reference["ref"] : reference;
    } else {
      item["target"] = nullptr;
    }
    item["method"] = listener.method;
    item["arg"] = WriteArgument(listener.argument, context);
    item["mode"] = listener.mode == ListenerMode::Dynamic ? "dynamic" : "constant";
    list.push_back(std::move(item));
  }
  return json{{"listeners", std::move(list)}};
}

}  // namespace engine::listener_format
