/*
 * Lets scripts make a ground, call its handlers and attach functions to its events. A script
 * function is turned into a std::function and stored in the ground, where the handlers raise it.
 */
#include <functional>
#include <memory>
#include <type_traits>

#include "overlays/CLGround.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

// An explicit specialization has to come before the first use that would instantiate the template,
// so it stands ahead of the Binder alias.
template <>
struct lua::SharedClass<orvessa::CLGround> : std::true_type {};

namespace orvessa {

namespace {

using Binder = lua::SharedClassBinder<CLGround>;

// An event the scripts set with a function (nil clears it); reading gives nil.
void BindEvent(Binder& binder, const char* name, std::function<void()> CLGround::*event) {
  // `event` is a pointer to member, so one helper serves all four events; the ground it applies to
  // arrives with each call. As reading gives nil, a script that wants its earlier function back
  // has to keep it.
  binder.Property(
      name, [](const CLGround&) { return lua::Value(); },
      [event](CLGround& ground, const lua::LuaFunction& f) { ground.*event = lua::ToAction(f); });
}

}  // namespace

void RegisterCLGround(lua::LuaState& state) {
  Binder binder(state, "CLGround");
  binder.Static("New", [] { return std::make_shared<CLGround>(); })
      .Method("init", &CLGround::init)
      .Method("onClick", &CLGround::onClick)
      .Method("onPresss", &CLGround::onPresss)
      .Method("onRelease", &CLGround::onRelease)
      .Method("onDrag", &CLGround::onDrag)
      .Property(
          "isOnClickGound", [](const CLGround& g) { return g.isOnClickGound; },
          [](CLGround& g, bool value) { g.isOnClickGound = value; })
      .Property(
          "isDoubleClick", [](const CLGround& g) { return g.isDoubleClick; },
          [](CLGround& g, bool value) { g.isDoubleClick = value; });
  BindEvent(binder, "lfInit", &CLGround::lfInit);
  BindEvent(binder, "lfOnClick", &CLGround::lfOnClick);
  BindEvent(binder, "lfOnPress", &CLGround::lfOnPress);
  BindEvent(binder, "lfOnDrag", &CLGround::lfOnDrag);
}

}  // namespace orvessa
