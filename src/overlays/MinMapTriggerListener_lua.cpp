/*
 * Registers the minimap listener for Lua, including the projection's values and its conversions in
 * both directions. Plain values are bound as fields, the object references go through BindRef, and
 * the corners through BindBox, which copies between a script array and the fixed one. The direct
 * conversions use whatever projection is stored at that moment, so a script that calls them first
 * has to have it set up, for instance through World2UIPos or ResetCameraProp.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "overlays/MinMapTriggerListener.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

namespace {

using Listener = MinMapTriggerListener;

// A reference field, read as its object (nil when none) and assigned an object.
template <class T>
void BindRef(lua::ClassBinder<Listener>& binder, const char* name,
             engine::Ref<T> Listener::*member) {
  // The pointer to member is copied into both functions, so they remain usable after BindRef has
  // returned.
  binder.Property(
      name, [member](const Listener& owner) { return (owner.*member).Get(); },
      [member](Listener& owner, T* value) { owner.*member = engine::Ref<T>(value); });
}

// The four map corners: read as a new array of vectors, assigned from an array of four.
void BindBox(lua::ClassBinder<Listener>& binder, lua::LuaState& state) {
  // The getter holds the Lua state by reference and uses it at each read, so the state has to
  // outlive the binding.
  binder.Property(
      "box",
      [&state](const Listener& listener) {
        // The script gets a copy: changing a corner in it leaves the listener as it was until the
        // whole array is assigned back.
        return Vector3sTable(
            state, std::vector<engine::Vector3>(listener.box.begin(), listener.box.end()));
      },
      [](Listener& listener, const lua::LuaTable& corners) {
        const std::vector<engine::Vector3> read = Vector3sOf(corners, 2, "box");
        // Checked before copying, because a fifth corner would be written past the end of the
        // fixed array and a short list would mix new corners with old ones. An array of three
        // throws and leaves the box unchanged.
        if (read.size() != listener.box.size()) {
          throw std::invalid_argument("MinMapTriggerListener.box: four corners expected, got " +
                                      std::to_string(read.size()));
        }
        std::copy(read.begin(), read.end(), listener.box.begin());
      });
}

}  // namespace

void RegisterMinMapTriggerListener(lua::LuaState& state) {
  lua::ClassBinder<Listener> binder(state, "MinMapTriggerListener");
  binder.Static("New", lua::ComponentConstructor<Listener>())
      .Static("WorldPos2MapPos", &Listener::WorldPos2MapPos)
      .Static("Dock2MapValue", &Listener::Dock2MapValue)
      .Method("World2UIPos", &Listener::World2UIPos)
      .Method("ResetCameraProp", &Listener::ResetCameraProp)
      .Method("RefreshPointToGroup", &Listener::RefreshPointToGroup)
      .Method("SwitchUpdateEveryFrame", &Listener::SwitchUpdateEveryFrame)
      .Method("MinMapToWorldPos", &Listener::MinMapToWorldPos)
      .Method("WorldToMinMapPos", &Listener::WorldToMinMapPos)
      .Method("WorldToMinMapPosNoCanvas", &Listener::WorldToMinMapPosNoCanvas)
      .Method("CalcauteZ", &Listener::CalcauteZ);
  BindRef(binder, "targetRect", &Listener::targetRect);
  BindRef(binder, "dummyCamera", &Listener::dummyCamera);
  BindField(binder, "viewPos", &Listener::viewPos);
  BindField(binder, "space", &Listener::space);
  BindField(binder, "fullCenter", &Listener::fullCenter);
  BindField(binder, "fullScale", &Listener::fullScale);
  BindField(binder, "fullOffset", &Listener::fullOffset);
  BindField(binder, "fullScaleNoCanvas", &Listener::fullScaleNoCanvas);
  BindField(binder, "fullBounds", &Listener::fullBounds);
  // Setting this to false from a script makes the next World2UIPos or tap compute the projection
  // again.
  BindField(binder, "cameraInited", &Listener::cameraInited);
  BindField(binder, "updateEveryFrame", &Listener::updateEveryFrame);
  BindBox(binder, state);
}

}  // namespace orvessa
