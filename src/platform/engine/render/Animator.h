#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/core/Behaviour.h"

namespace engine {

// Which clock an animator follows: game time (Normal) or real time (UnscaledTime).
enum class AnimatorUpdateMode : int { Normal = 0, UnscaledTime = 2 };

// Whether an animator keeps animating while none of its renderers is visible. Headless nothing
// is ever culled; the choice is recorded for the model's owner to read back.
enum class AnimatorCullingMode : int {
  AlwaysAnimate = 0,
  CullUpdateTransforms = 1,
  CullCompletely = 2
};

class Animator;

// A hook on one state of an animator's controller, told when a layer leaves that state (another
// state is played on the layer). Hooks are the controller's content; whoever builds the model
// attaches them with Animator::AddStateHook.
class AnimatorStateHook {
 public:
  virtual ~AnimatorStateHook() = default;
  // `left` is the state the layer played until now.
  virtual void OnStateExit(Animator& animator, const std::string& left, int layer) = 0;
};

// A state-machine animator as data: integer parameters by name, the state each layer plays
// with its normalised time, and the name of its controller (empty: no controller). Headless
// nothing is posed. A state is played by the clip of its name: each tick of an enabled
// animator advances a layer's normalised time by the tick's time (game time, or real time in
// UnscaledTime mode) x speed / the clip's length; a state without a clip of some length stays
// where it was played from. Transitions are the controller's content and are not modelled:
// whoever owns the model plays the state the parameters select.
// Scene fields: "enabled" (true when left out), "controller" (the controller's name, none when
// left out or empty), "clips" (the controller's clips with their events, lengths and loop
// flags, see Clip), "updateMode" (0 Normal, 2 UnscaledTime; Normal when left out), "speed" (1
// when left out).
class Animator : public Behaviour {
  ENGINE_COMPONENT(Animator)

 public:
  // The state a layer plays: its name and normalised time (0 its start, 1 its end).
  struct LayerState {
    std::string name;
    float normalizedTime = 0.0f;
    // StringToHash of the name; 0 for a layer that played nothing.
    int shortNameHash = 0;
    // The state's clip loops.
    bool loop = false;
  };

  // The engine's 32-bit hash of a state name (the same text always gives the same number).
  static int StringToHash(std::string_view name);

  // 0 for a parameter never set.
  int GetInteger(const std::string& name) const;
  void SetInteger(const std::string& name, int value);

  // Triggers: a set trigger stays set until it is reset; the model's owner reads it to choose
  // the state to play, as for the integers.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const;
  // The triggers set so far, in the order they were last set (oldest first).
  const std::vector<std::string>& GetSetTriggers() const { return triggerOrder_; }

  // Advances every layer by `deltaTime` seconds (times the speed) at once, as ticks would.
  void Update(float deltaTime);
  // Whether it has something to play: headless, a controller is set.
  bool HasBoundPlayables() const { return HasController(); }

  // Attaches a hook to the state of that name: each time a layer playing that state is given
  // another state, the hook's OnStateExit runs (after the layer took the new state).
  void AddStateHook(const std::string& stateName, std::shared_ptr<AnimatorStateHook> hook);

  // Plays the state on the layer from the normalised time. A negative layer is refused with a
  // warning line.
  void Play(const std::string& stateName, int layer, float normalizedTime);
  // Plays the state whose name hashes to `stateHash` from `fixedTime` seconds of its clip on
  // the layer; layer -1 is the layer that plays that state already, else layer 0. The state's
  // name is the clip's of that hash (empty when no clip has it). A layer below -1 is refused
  // with a warning line.
  void PlayInFixedTime(int stateHash, int layer, float fixedTime);
  // The state the layer plays; an empty name at time 0 for a layer that played nothing.
  LayerState GetLayerState(int layer) const;
  // The layers of the controller: those a state was played on, at least 1 with a controller.
  int GetLayerCount() const;

  // The multiplier of the time the layers advance by; 1 unless set.
  float GetSpeed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  AnimatorCullingMode GetCullingMode() const { return cullingMode_; }
  void SetCullingMode(AnimatorCullingMode mode) { cullingMode_ = mode; }

  // The hierarchy optimisation for animated models: the bone objects below the animator are
  // folded into the model, except the bones named in `exposedBones`. Headless the request is
  // recorded only (the first one counts); nothing below the object changes.
  void OptimizeTransformHierarchy(std::vector<std::string> exposedBones);
  bool IsHierarchyOptimized() const { return hierarchyOptimized_; }
  const std::vector<std::string>& GetExposedBones() const { return exposedBones_; }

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
    float length = 0.0f;  // seconds
    bool loop = false;
  };
  // The controller's clips with their events (scene field "clips"); none without a controller.
  const std::vector<Clip>& GetClips() const { return clips_; }
  void SetClips(std::vector<Clip> clips) { clips_ = std::move(clips); }
  // Removes every event of every clip; the clips stay.
  void ClearClipEvents();
  // The length in seconds of the clip of that name; 0 when there is none.
  float GetClipLength(const std::string& name) const;

  const std::string& GetControllerName() const { return controller_; }
  void SetControllerName(std::string name) { controller_ = std::move(name); }
  bool HasController() const { return !controller_.empty(); }

  AnimatorUpdateMode GetUpdateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

 protected:
  void OnTick() override;

 private:
  // The clip whose name hashes to `hash`; null for none.
  const Clip* ClipByHash(int hash) const;
  void SetLayerState(int layer, const std::string& name, float normalizedTime);

  // A layer's state with its clip's length, looked up once when the state is played.
  struct Layer {
    LayerState state;
    float length = 0.0f;
  };

  std::map<std::string, int> integers_;
  std::vector<std::string> triggerOrder_;
  std::multimap<std::string, std::shared_ptr<AnimatorStateHook>> stateHooks_;
  std::vector<Layer> layers_;
  std::string controller_;
  std::vector<Clip> clips_;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  float speed_ = 1.0f;
  AnimatorCullingMode cullingMode_ = AnimatorCullingMode::CullUpdateTransforms;
  bool hierarchyOptimized_ = false;
  std::vector<std::string> exposedBones_;
};

}  // namespace engine
