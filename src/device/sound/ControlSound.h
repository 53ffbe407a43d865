#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/MessageArg.h"
#include "platform/engine/core/TypeRegistry.h"

namespace engine {
class SceneObject;
}  // namespace engine

// The plumbing the control sound components share (plain functions: nothing scripts reach).
namespace orvessa::control_sound {

// What every control sound component does to play a configured sound: above sound debug
// level 1 the engine warning "-- PlaySound <id> \n", then the sound manager's id hook.
void PlayById(int32_t soundID);
// The same with the hook's five values (an open sound's volume, delay and loop).
void PlayById(int32_t soundID, bool isChangVolume, float volume, float delay, bool isLoop);
// Above sound debug level 1, the script log line "<what> <id>, <hierarchy path of object>"
// ("$$ StopSfx Sound 7, UI\Panel "). Before the scripts' log exists the line goes to the
// engine log.
void LogStop(const std::string& what, int32_t soundID, const engine::SceneObject* object);

// The "PlaySound" message of a control sound component, for the template listeners that wire a
// control's event to it: the listener's whole-number argument is the configuration id (0 when
// the argument is not a whole number).
template <class T>
engine::MessageHandler PlaySoundMessage() {
  return [](engine::Component& component, const engine::MessageArg& arg) {
    const int* id = std::get_if<int>(&arg);
    static_cast<T&>(component).PlaySound(id ? *id : 0);
  };
}

}  // namespace orvessa::control_sound
