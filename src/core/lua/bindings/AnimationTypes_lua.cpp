// Script bindings of the engine's animation data: state-machine animators, legacy animation
// components, and the skeletal runtime's skeleton graphics with their track entries.

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/ScriptLists.h"
#include "core/lua/bindings/SkeletalTypes.h"
#include "platform/engine/render/Animation.h"
#include "platform/engine/render/Animator.h"
#include "platform/lua/Lua.h"
#include "platform/lua/Reference.h"
#include "platform/skeletal/SkeletonGraphic.h"

namespace orvessa {

using engine::skeletal::SkeletonGraphic;
using engine::skeletal::TrackEntry;

// Lets scripts drive animators, clip components and skeleton graphics through lambdas that forward
// to the engine object, registered on one class binder per type. Enum-valued properties cross as
// integers and are mapped back on assignment, lists of names cross as tables, and track entries
// cross as shared handles. TrackEntryValue serves C++ code that wants to pass a track entry to a
// script function: it builds the handle in the Lua state that the function itself belongs to.
// Nothing is stored at file level; each Register function only fills the state it is given.
lua::Value TrackEntryValue(const lua::LuaFunction& function,
                           const std::shared_ptr<TrackEntry>& entry) {
  const std::shared_ptr<lua::Reference>& reference = function.GetReference();
  // A null entry, a function without a reference and a reference that is no longer live all give a
  // default Value. The pointer is tested before IsLive because IsLive is called through it.
  if (!entry || !reference || !reference->IsLive()) return lua::Value();
  lua_State* L = reference->Core().L();
  // C++ code may call this at any stack depth, so room for the one handle is requested before the
  // push. luaL_checkstack raises a Lua error with this text if the stack cannot grow.
  luaL_checkstack(L, 1, "track entry");
  lua::PushShared(L, entry);
  // FromTop works on whatever is at the top of the stack, so nothing may be pushed between the
  // handle and this call.
  return lua::Value::Userdata(lua::Reference::FromTop(L));
}

// The parameter types of each lambda decide what a script has to pass. A property given one lambda
// can only be read; a second lambda makes it assignable, as for Speed, UpdateMode, CullingMode and
// ControllerName.
void RegisterAnimator(lua::LuaState& state) {
  using engine::Animator;
  lua::ClassBinder<Animator>(state, "Animator")
      .Method("GetInteger",
              [](const Animator& a, const std::string& name) { return a.GetInteger(name); })
      .Method("SetInteger",
              [](Animator& a, const std::string& name, int value) { a.SetInteger(name, value); })
      .Method("Update", [](Animator& a, float deltaTime) { a.Update(deltaTime); })
      .Property("HasBoundPlayables", [](const Animator& a) { return a.HasBoundPlayables(); })
      .Method("Play", [](Animator& a, const std::string& stateName, int layer,
                         float normalizedTime) { a.Play(stateName, layer, normalizedTime); })
      .Method("PlayInFixedTime",
              [](Animator& a, int stateHash, int layer, float fixedTime) {
                a.PlayInFixedTime(stateHash, layer, fixedTime);
              })
      // Four results: the state's name, its normalised time, its short-name hash and whether it
      // loops.
      .Method("GetLayerState",
              [](const Animator& a, int layer) {
                // The layer is read once into a local, so the four results describe the same
                // moment. Their order in the tuple is the order in which a script unpacks them, so
                // moving an element breaks existing callers.
                const Animator::LayerState playing = a.GetLayerState(layer);
                return std::make_tuple(playing.name, playing.normalizedTime, playing.shortNameHash,
                                       playing.loop);
              })
      .Property("LayerCount", [](const Animator& a) { return a.GetLayerCount(); })
      .Property(
          "Speed", [](const Animator& a) { return a.GetSpeed(); },
          [](Animator& a, float speed) { a.SetSpeed(speed); })
      .Property(
          "UpdateMode", [](const Animator& a) { return static_cast<int>(a.GetUpdateMode()); },
          [](Animator& a, int mode) {
            // Only the integer of UnscaledTime selects that mode. Any other number, negative ones
            // included, becomes Normal, so a script cannot store a value outside the enum.
            a.SetUpdateMode(mode == static_cast<int>(engine::AnimatorUpdateMode::UnscaledTime)
                                ? engine::AnimatorUpdateMode::UnscaledTime
                                : engine::AnimatorUpdateMode::Normal);
          })
      .Property(
          "CullingMode", [](const Animator& a) { return static_cast<int>(a.GetCullingMode()); },
          [](Animator& a, int mode) {
            // The range is tested before the cast: 0, 1 and 2 pass through, while 3 or -1 falls
            // back to CullUpdateTransforms. A further culling mode stays out of reach of scripts
            // until the upper bound is raised.
            a.SetCullingMode(mode >= 0 && mode <= 2
                                 ? static_cast<engine::AnimatorCullingMode>(mode)
                                 : engine::AnimatorCullingMode::CullUpdateTransforms);
          })
      .Method("GetClipLength",
              [](const Animator& a, const std::string& name) { return a.GetClipLength(name); })
      .Method("OptimizeTransformHierarchy",
              [](Animator& a, const lua::LuaTable& bones) {
                a.OptimizeTransformHierarchy(StringsOf(bones));
              })
      .Property("IsHierarchyOptimized", [](const Animator& a) { return a.IsHierarchyOptimized(); })
      .Static("StringToHash", [](const std::string& name) { return Animator::StringToHash(name); })
      .Property(
          "ControllerName", [](const Animator& a) { return a.GetControllerName(); },
          [](Animator& a, const std::string& name) { a.SetControllerName(name); });
}

void RegisterAnimation(lua::LuaState& state) {
  using engine::Animation;
  // The Clips getter needs a Lua state to build its table but receives only the component, so it
  // captures the state by reference. The LuaState object must therefore outlive every read of this
  // property.
  lua::ClassBinder<Animation>(state, "Animation")
      .Property(
          "Clips", [&state](const Animation& a) { return StringsTable(state, a.GetClips()); },
          [](Animation& a, const lua::LuaTable& clips) { a.SetClips(StringsOf(clips)); })
      .Method("Play", [](Animation& a, const std::string& name) { return a.Play(name); })
      .Method("Stop", [](Animation& a) { a.Stop(); })
      .Property("IsPlaying", [](const Animation& a) { return a.IsPlaying(); })
      .Property("PlayingClip", [](const Animation& a) { return a.GetPlayingClip(); });
}

void RegisterSkeletonGraphic(lua::LuaState& state) {
  // Entries are owned through shared_ptr, hence the shared binder: a script that keeps an entry
  // shares its ownership, and the object stays valid after the track has moved on to another one.
  lua::SharedClassBinder<TrackEntry>(state, "TrackEntry")
      .Property("TrackIndex", [](const TrackEntry& e) { return e.GetTrackIndex(); })
      .Property("AnimationName", [](const TrackEntry& e) { return e.GetAnimation().name; })
      .Property(
          "Loop", [](const TrackEntry& e) { return e.GetLoop(); },
          [](TrackEntry& e, bool loop) { e.SetLoop(loop); })
      .Property(
          "TrackTime", [](const TrackEntry& e) { return e.GetTrackTime(); },
          [](TrackEntry& e, float seconds) { e.SetTrackTime(seconds); })
      .Property("AnimationStart", [](const TrackEntry& e) { return e.GetAnimationStart(); })
      .Property("AnimationEnd", [](const TrackEntry& e) { return e.GetAnimationEnd(); });

  lua::ClassBinder<SkeletonGraphic>(state, "SkeletonGraphic")
      .Property(
          "TimeScale", [](const SkeletonGraphic& g) { return g.GetTimeScale(); },
          [](SkeletonGraphic& g, float scale) { g.SetTimeScale(scale); })
      .Property(
          "Freeze", [](const SkeletonGraphic& g) { return g.GetFreeze(); },
          [](SkeletonGraphic& g, bool freeze) { g.SetFreeze(freeze); })
      .Property("IsValid", [](const SkeletonGraphic& g) { return g.IsValid(); })
      .Property("IsInSetupPose", [](const SkeletonGraphic& g) { return g.IsInSetupPose(); })
      .Method("Initialize", [](SkeletonGraphic& g, bool overwrite) { g.Initialize(overwrite); })
      // The entry the track plays; nil for none or an invalid graphic.
      .Method("GetCurrent",
              [](const SkeletonGraphic& g, int track) -> std::shared_ptr<TrackEntry> {
                // The pointer is tested before the track is looked up. The nullptr branch converts
                // to the empty shared_ptr that the declared return type asks for.
                const auto* animationState = g.GetAnimationState();
                return animationState ? animationState->GetCurrent(track) : nullptr;
              })
      .Method("HasAnimation", [](const SkeletonGraphic& g, const std::string& name) {
        // The data is tested first, so a graphic without skeleton data answers false just as an
        // unknown name does; the result alone does not tell the two apart.
        return g.GetSkeletonData() && g.GetSkeletonData()->FindAnimation(name) != nullptr;
      });
}

}  // namespace orvessa
