/*
 * Gives Lua scripts the sight manager and its zoom rows. Configuration enters through
 * SetZoomDefines, where ReadRows checks the whole Lua table before any row reaches the manager;
 * the generated rows come back as shared LodZoomItem objects with writable fields. Each signal is
 * reached through a ScriptEventTable built by EventProperty, which pairs a subscribe and an
 * unsubscribe function over the same C++ signal. RegisterSightManager ties this together and
 * registers the row class ahead of the manager class.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "camera/CameraSubsystem.h"
#include "camera/ScriptEventTable_lua.h"
#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/FunctionHandle.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

// Has to stand before the binder is first used with LodZoomItem, because a template cannot be
// specialised after it has been instantiated.
template <>
struct lua::SharedClass<orvessa::LodZoomItem> : std::true_type {};

namespace orvessa {

namespace {

// A float field of a zoom row, readable and writable.
template <float LodZoomItem::*Field>
void BindRowField(lua::SharedClassBinder<LodZoomItem>& binder, const std::string& name) {
  // Field is a template argument, so the lambdas need no capture. A write changes that one member
  // and recomputes nothing: on a row with df 500, fov 25 and dist 20, setting fov to 50 leaves
  // dist at 20.
  binder.Property(
      name, [](const LodZoomItem& row) { return row.*Field; },
      [](LodZoomItem& row, float value) { row.*Field = value; });
}

void RegisterLodZoomItem(lua::LuaState& state) {
  lua::SharedClassBinder<LodZoomItem> binder(state, "LodZoomItem");
  binder.Static("New", [] { return std::make_shared<LodZoomItem>(); });
  BindRowField<&LodZoomItem::dist>(binder, "dist");
  BindRowField<&LodZoomItem::fov>(binder, "fov");
  BindRowField<&LodZoomItem::df>(binder, "df");
  BindRowField<&LodZoomItem::near>(binder, "near");
  BindRowField<&LodZoomItem::far>(binder, "far");
  BindRowField<&LodZoomItem::dfc>(binder, "dfc");
}

// The scripts' rows: an array of arrays of four numbers (dfc, fov, near, far). False, with an
// error line, when a row is not such an array.
bool ReadRows(const lua::LuaTable& input, std::vector<SightManager::ZoomRow>& rows) {
  const int64_t count = input.Length();
  // Lua arrays count from 1. An empty table passes with no rows, and SetZoomDefines then turns it
  // away for having fewer than two.
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value item = input.Get(i);
    // Anything but a table is replaced by an empty one so that row can be declared either way;
    // numbers then starts false and the loop never reads it.
    const lua::LuaTable row =
        item.GetKind() == lua::Value::Kind::Table ? item.AsTable() : lua::LuaTable();
    SightManager::ZoomRow values{};
    bool numbers = item.GetKind() == lua::Value::Kind::Table;
    // Stops at the first value that is not a number. Entries after the fourth are not looked at,
    // so {20, 25, 1, 500, 7} is accepted as its first four.
    for (int64_t k = 0; numbers && k < 4; ++k) {
      const lua::Value value = row.Get(k + 1);
      numbers = value.IsNumber();
      if (numbers) values[static_cast<size_t>(k)] = static_cast<float>(value.AsNumber());
    }
    if (!numbers) {
      engine::Debug::LogError(Format(
          "[SightManager]Zoom table refused: row {0} is not four numbers.", static_cast<int>(i)));
      return false;
    }
    rows.push_back(values);
  }
  return true;
}

// One of the manager's events as scripts read it (ScriptEventTable): `call(listener, args...)`
// hands one firing to a Lua listener.
template <class... Args, class F>
auto EventProperty(lua::LuaState& state, engine::Signal<Args...>& (SightManager::*event)(),
                   F call) {
  // state is held by reference and has to outlive the binding; event and call are copied.
  return [&state, event, call](SightManager& manager) {
    return ScriptEventTable(
        state, manager,
        [event, call](SightManager& self, const lua::LuaFunction& listener) {
          // The value Add returns goes back to the event table as the id that is later given to
          // Remove.
          return (self.*event)().Add([listener, call](Args... args) { call(listener, args...); });
        },
        [event](SightManager& self, int32_t id) { (self.*event)().Remove(id); });
  };
}

}  // namespace

void RegisterSightManager(lua::LuaState& state) {
  RegisterLodZoomItem(state);
  using SM = SightManager;
  lua::ClassBinder<SM> binder(state, "SightManager");
  binder.Static("New", lua::ComponentConstructor<SM>())
      .StaticField("DFRate", [] { return SM::DFRate; })
      .StaticField("Instance", [] { return SM::Instance(); })
      .Static("SetZoomDefines",
              [](const lua::LuaTable& input) {
                std::vector<SM::ZoomRow> rows;
                // All or nothing: with one bad row the manager is not called, so the table in
                // force stays.
                if (ReadRows(input, rows)) SM::SetZoomDefines(rows);
              })
      .Static("SetZoomDefineDF", &SM::SetZoomDefineDF)
      .Static("GetLodDefine", &SM::GetLodDefine)
      .StaticField("LodDistFovArray", [] { return SM::LodDistFovArray(); })
      .StaticField("LodMinDefine", &SM::LodMinDefine)
      .StaticField("LodMaxDefine", &SM::LodMaxDefine)
      .StaticField("IsInitDefine", &SM::IsInitDefine)
      .StaticField("MinDFLock", &SM::MinDFLock)
      .StaticField("MaxDFLock", &SM::MaxDFLock)
      .Method("UpdateDistance", &SM::UpdateDistance)
      .Method("GetDistance", &SM::GetDistance)
      .Method("GetLevel", &SM::GetLevel)
      .Method("GetViewCenter",
              [](const SM& self) {
                const engine::Vector2 centre = self.GetViewCenter();
                return std::make_tuple(centre.x, centre.y);
              })
      .Method("GetViewCenter3",
              [](const SM& self) {
                const engine::Vector3 centre = self.GetViewCenter3();
                return std::make_tuple(centre.x, centre.y, centre.z);
              })
      .Property("CurrentDistance", &SM::CurrentDistance)
      .Property("PreviousDistance", &SM::PreviousDistance)
      .Property("CurrentLod", &SM::CurrentLod)
      .Method("LockUpdate", &SM::LockUpdate)
      .Property("IsLockUpdate", &SM::IsLockUpdate, &SM::SetIsLockUpdate)
      .Property(
          "ForceUpdate", [](const SM&) { return lua::Value(); }, &SM::SetForceUpdate)
      .Property("IsEditor", &SM::IsEditor, &SM::SetIsEditor)
      .Method("ShowSightDistance", &SM::ShowSightDistance)
      .Property(
          "DistanceChangedForTroopsActive",
          [](const SM& self) { return static_cast<bool>(self.DistanceChangedForTroopsActive); },
          [](SM& self, const lua::LuaFunction& hook) {
            // An empty handle clears the hook instead of being wrapped; a wrapped one would count
            // as set, and the getter above would read true.
            if (hook.IsEmpty()) {
              self.DistanceChangedForTroopsActive = nullptr;
              return;
            }
            self.DistanceChangedForTroopsActive = [hook](float previous, float current) {
              hook.Call({lua::Value(previous), lua::Value(current)});
            };
          });
  binder.Property(
      "OnPositionChanged",
      EventProperty(state, &SM::OnPositionChanged, [](const lua::LuaFunction& f, float x, float y) {
        f.Call({lua::Value(x), lua::Value(y)});
      }));
  binder.Property("OnDistanceChanged", EventProperty(state, &SM::OnDistanceChanged,
                                                     [](const lua::LuaFunction& f) { f.Call(); }));
  binder.Property("OnPositionChangedC", EventProperty(state, &SM::OnPositionChangedC,
                                                      [](const lua::LuaFunction& f) { f.Call(); }));
  binder.Property("OnLodChanged", EventProperty(state, &SM::OnLodChanged,
                                                [](const lua::LuaFunction& f, int old, int now) {
                                                  // Old level first: a move from level 2 to 3 calls
                                                  // f(2, 3).
                                                  f.Call({lua::Value(old), lua::Value(now)});
                                                }));
}

}  // namespace orvessa
