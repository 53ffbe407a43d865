#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/event/Event.h"
#include "platform/engine/serial/SerializationContext.h"

// The template listeners of an event field:
//   {"listeners": [{"target": "A/B", "component": "Type", "method": "Name",
//                   "arg": null | true | 3 | 1.5 | "text" | {"ref": ...},
//                   "mode": "constant" | "dynamic"}]}
// "target" is a relative path, or a reference object as fields use (copies write one when a
// path is not enough); null keeps a listener without a target, which never runs. "mode"
// defaults to "constant"; "dynamic" passes the invoked value instead of "arg".
namespace engine::listener_format {

// Replaces the event's template listeners (run-time ones stay); targets and object arguments
// are resolved after the tree is built. False after recording what is wrong.
bool Read(const nlohmann::json& value, EventBase& out, bool dynamicAllowed,
          SerializationContext& context);
nlohmann::json Write(const EventBase& event, SerializationContext& context);

}  // namespace engine::listener_format
