/*
 * Exposes the Anim_ScalePro component to Lua scripts, with plain fields bound straight to their
 * members and the rest going through getters and setters. The two completion events take a longer
 * path: a getter hands the component and one of the accessor functions to ViewOf to make a handle,
 * and a setter turns the assigned handle back into an event with EventFrom and overwrites the
 * member.
 */
#include <optional>

#include "core/lua/bindings/EventHandles.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_ScalePro.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

// The cast is unchecked, so this accessor may only be paired with a component that really is an
// Anim_ScalePro; the getter below ensures that by taking a Pop.
engine::Event<>& ScaleProCompleteOf(engine::Component& c) {
  return static_cast<Anim_ScalePro&>(c).OnAnimComplete;
}
engine::Event<>& ScaleProReverseCompleteOf(engine::Component& c) {
  return static_cast<Anim_ScalePro&>(c).OnAnimComplete_Reverse;
}

}  // namespace

void RegisterAnim_ScalePro(lua::LuaState& state) {
  using Pop = Anim_ScalePro;
  lua::ClassBinder<Pop> binder(state, "Anim_ScalePro");
  binder.Static("New", lua::ComponentConstructor<Pop>());
  BindField(binder, "StartScale", &Pop::StartScale);
  BindField(binder, "InterScale", &Pop::InterScale);
  BindField(binder, "EndScale", &Pop::EndScale);
  BindField(binder, "Duration2Inter", &Pop::Duration2Inter);
  BindField(binder, "Duration2End", &Pop::Duration2End);
  BindField(binder, "Delay", &Pop::Delay);
  BindField(binder, "InvokeTime", &Pop::InvokeTime);
  BindField(binder, "PlayOnStart", &Pop::PlayOnStart);
  BindField(binder, "TargetTransform", &Pop::TargetTransform);
  // The getters receive a const component, but the accessors return a mutable event, hence the
  // const_cast.
  binder
      // The completion events as handles; assigning a handle copies its event in.
      .Property(
          "OnAnimComplete",
          [](const Pop& c) { return ViewOf(const_cast<Pop&>(c), ScaleProCompleteOf); },
          [](Pop& c, const std::optional<EventHandle<>>& e) { c.OnAnimComplete = EventFrom(e); })
      .Property(
          "OnAnimComplete_Reverse",
          [](const Pop& c) { return ViewOf(const_cast<Pop&>(c), ScaleProReverseCompleteOf); },
          [](Pop& c, const std::optional<EventHandle<>>& e) {
            c.OnAnimComplete_Reverse = EventFrom(e);
          })
      .Property("InterScaleFloat", &Pop::InterScaleFloat,
                [](Pop& c, float v) { c.SetInterScaleFloat(v); })
      .Property("EndScaleFloat", &Pop::EndScaleFloat,
                [](Pop& c, float v) { c.SetEndScaleFloat(v); })
      .Method("DoAnim", &Pop::DoAnim)
      .Method("RevertAnim", &Pop::RevertAnim);
}

}  // namespace orvessa
