/*
 * Exposes the widget group to Lua through one registration call that binds its reset enum, member
 * lists, plain fields, events and methods. The lists cross by copy: reading one builds a fresh
 * array, so a script that edits that array changes nothing until it assigns the array back. An
 * assigned array is checked in full by ListOf before it replaces the group's list. The method
 * SetOnAnimComplete and the property OnAnimComplete both write the same single action slot, so the
 * later write wins.
 */
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/lua/bindings/EventHandles.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

using Widget = Anim_Widget;
using AnimList = Anim_Widget::AnimList;

// Takes the base type so that it fits ViewOf as a plain function pointer. The cast is unchecked,
// so it may only be passed along with a component that really is a Widget, as the OnFadeIn binding
// does.
engine::Event<>& FadeInOf(engine::Component& c) {
  return static_cast<Widget&>(c).OnFadeIn();
}
// The same accessor for the fade-out event, with the same condition on its argument.
engine::Event<>& FadeOutOf(engine::Component& c) {
  return static_cast<Widget&>(c).OnFadeOut();
}

// A member list crosses as an array whose empty slots (and destroyed members) are nil holes.
std::vector<lua::Value> ArrayOf(const AnimList& list) {
  return {list.begin(), list.end()};
}

// An array replaces the list with its members in index order; nil holes are closed up, as
// empty slots count for nothing anyway (and a huge index cannot make a huge list). Anything in
// it that is not a tween component at a positive index is an error and changes nothing.
AnimList ListOf(const lua::LuaTable& array, const char* field) {
  // A Lua table is walked in no promised order, so each member is kept with its index until the
  // sort below.
  std::vector<std::pair<int64_t, Anim_NBase*>> entries;
  // With nothing to read the result is an empty list, so the assignment clears the field.
  if (!array.IsEmpty()) {
    array.ForEach([&entries, field](const lua::Value& key, const lua::Value& value) {
      // The kind is tested before the number is read. String and float keys are refused, and so is
      // index 0, because Lua arrays start at 1.
      if (key.GetKind() != lua::Value::Kind::Integer || key.AsInteger() < 1) {
        throw std::invalid_argument(std::string("Anim_Widget.") + field +
                                    ": an array of tween components expected");
      }
      // dynamic_cast gives null for a null pointer as well as for an object of another type, so
      // both end in the error below.
      auto* member = dynamic_cast<Anim_NBase*>(value.AsObject().Get());
      if (!member) {
        throw std::invalid_argument(std::string("Anim_Widget.") + field + ": entry " +
                                    std::to_string(key.AsInteger()) + " is not a tween component");
      }
      entries.emplace_back(key.AsInteger(), member);
    });
  }
  // Pairs compare by index first, and a table holds each key once, so the pointers never decide
  // the order. An array with a at 5 and b at 2 becomes the list b, a.
  std::sort(entries.begin(), entries.end());
  AnimList list;
  for (const auto& [index, member] : entries) list.emplace_back(member);
  return list;
}

// The member pointer is a template argument, so the lambdas capture only the name. That is a bare
// pointer, used in error messages at each assignment, so it must live as long as the binding;
// string literals do.
template <AnimList Widget::*Field>
void BindList(lua::ClassBinder<Widget>& binder, const char* name) {
  binder.Property(
      name, [](const Widget& w) { return ArrayOf(w.*Field); },
      [name](Widget& w, const lua::LuaTable& array) { w.*Field = ListOf(array, name); });
}

}  // namespace

void RegisterAnim_Widget(lua::LuaState& state) {
  using Reset = Anim_Widget::ResetOpType;
  lua::ClassBinder<Widget> binder(state, "Anim_Widget");
  // The names are listed by hand: a value added to ResetOpType has no name in scripts until it is
  // added here too.
  lua::BindEnum<Reset>(state, "Anim_Widget.ResetOpType",
                       {{"None", Reset::None},
                        {"ResetAllToStart", Reset::ResetAllToStart},
                        {"ResetAllToEnd", Reset::ResetAllToEnd},
                        {"ResetFadeInToStart", Reset::ResetFadeInToStart},
                        {"ResetFadeInToEnd", Reset::ResetFadeInToEnd},
                        {"ResetFadeOutToStart", Reset::ResetFadeOutToStart},
                        {"ResetFadeOutToEnd", Reset::ResetFadeOutToEnd}});
  BindList<&Widget::fadeInArray>(binder, "fadeInArray");
  BindList<&Widget::fadeOutArray>(binder, "fadeOutArray");
  BindList<&Widget::initListArray>(binder, "initListArray");
  BindField(binder, "stopOnDisable", &Widget::stopOnDisable);
  BindField(binder, "stopOnPreplay", &Widget::stopOnPreplay);
  // With 0 here a FadeIn call still raises its event but plays no member.
  BindField(binder, "testNoPlay", &Widget::testNoPlay);
  BindField(binder, "inited", &Widget::inited);
  BindField(binder, "resetOnEnable", &Widget::resetOnEnable);
  binder
      .Static("New", lua::ComponentConstructor<Widget>())
      // obj:OnFadeIn(f) / obj:OnFadeOut(f): f() on every fade from then on; the listener id.
      // obj:OnFadeIn() / obj:OnFadeOut(): the event's handle (RemoveListener(id), ...).
      .Method(
          "OnFadeIn", [](Widget& w) { return ViewOf<Widget>(w, &FadeInOf); },
          [](Widget& w, const lua::LuaFunction& f) { return lua::AddListener(w.OnFadeIn(), f); })
      .Method(
          "OnFadeOut", [](Widget& w) { return ViewOf<Widget>(w, &FadeOutOf); },
          [](Widget& w, const lua::LuaFunction& f) { return lua::AddListener(w.OnFadeOut(), f); })
      .Method("FadeIn", &Widget::FadeIn)
      .Method("FadeOut", &Widget::FadeOut)
      .Method("PlayOnAnimComplete", &Widget::PlayOnAnimComplete)
      .Method("SetOnAnimComplete",
              [](Widget& w, const lua::LuaFunction& action) {
                w.SetOnAnimComplete(lua::ToAction(action));
              })
      .Method("CancelAllAnim", &Widget::CancelAllAnim)
      .Method("StopAllAnim", &Widget::StopAllAnim)
      .Method("Active", &Widget::Active)
      .Method("ChanageTarget",
              [](Widget& w, engine::Transform* target) { w.ChanageTarget(target); })
      .Method("ResetAll", &Widget::ResetAll)
      .Method("ResetIn", &Widget::ResetIn)
      .Method("ResetOut", &Widget::ResetOut)
      .Method("ResetInitList", &Widget::ResetInitList)
      .Method("ResetFadeState", &Widget::ResetFadeState)
      .Method("GetAllAnim",
              [](const Widget& w) {
                // Held in a local because both iterators must come from the same vector; two calls
                // to GetAllAnim would return two different ones.
                const std::vector<Anim_NBase*> members = w.GetAllAnim();
                return std::vector<lua::Value>(members.begin(), members.end());
              })
      .Property("LastPlayOpt", &Widget::LastPlayOpt)
      // Write only: the one-shot completion action; nil clears it. Reading gives nil.
      .Property(
          "OnAnimComplete", [](const Widget&) { return lua::Value(); },
          [](Widget& w, const lua::LuaFunction& action) {
            // The action is dropped once it has run, so a script has to assign it again for each
            // fade it wants to hear about.
            w.SetOnAnimComplete(lua::ToAction(action));
          });
}

}  // namespace orvessa
