#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Behaviour.h"

namespace engine {

// Which clock an animator follows: game time (Normal) or real time (UnscaledTime).
enum class AnimatorUpdateMode : int { Normal = 0, UnscaledTime = 2 };

// A state-machine animator as data: integer parameters by name, the state each layer plays
// with its normalised time, and the name of its controller (empty: no controller). Headless
// nothing is posed; a state stays at the normalised time it was played from.
// Scene fields: "enabled" (true when left out), "controller" (the controller's name, none when
// left out or empty), "clips" (the controller's clips with their events and lengths, see Clip),
// "updateMode" (0 Normal, 2 UnscaledTime; Normal when left out).
class Animator : public Behaviour {
  ENGINE_COMPONENT(Animator)

 public:
  // The state a layer plays: its name and normalised time (0 its start, 1 its end).
  struct LayerState {
    std::string name;
    float normalizedTime = 0.0f;
  };

  // 0 for a parameter never set.
  int GetInteger(const std::string& name) const;
  void SetInteger(const std::string& name, int value);

  // Plays the state on the layer from the normalised time. A negative layer is refused with a
  // warning line.
  void Play(const std::string& stateName, int layer, float normalizedTime);
  // The state the layer plays; an empty name at time 0 for a layer that played nothing.
  LayerState GetLayerState(int layer) const;

  // An event a clip of the controller calls at a moment of its playback (seconds from the
  // clip's start).
  struct ClipEvent {
    std::string function;
    float time = 0.0f;
  };
  // A clip of the controller with its events and its length in seconds.
  struct Clip {
    std::string name;
    std::vector<ClipEvent> events;
    float length = 0.0f;
  };
  // The controller's clips with their events (scene field "clips"); none without a controller.
  const std::vector<Clip>& GetClips() const { return clips_; }
  void SetClips(std::vector<Clip> clips) { clips_ = std::move(clips); }
  // Removes every event of every clip; the clips stay.
  void ClearClipEvents();

  const std::string& GetControllerName() const { return controller_; }
  void SetControllerName(std::string name) { controller_ = std::move(name); }
  bool HasController() const { return !controller_.empty(); }

  AnimatorUpdateMode GetUpdateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

 private:
  std::map<std::string, int> integers_;
  std::vector<LayerState> layers_;
  std::string controller_;
  std::vector<Clip> clips_;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

}  // namespace engine
