/*
 * Opens the cloud emitter and its pooled clouds to Lua scripts. Clouds are registered as shared
 * objects and the emitter as a component, with template lists crossing as Lua tables and object
 * references as plain objects. Setters only store their value; when it takes effect depends on
 * where the emitter reads it, at its start for the pools and in its emit steps for the rest.
 */
#include <memory>
#include <type_traits>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "overlays/CloudsEmitMgr.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

// A pooled cloud is a plain object the scripts may hold.
template <>
struct lua::SharedClass<orvessa::CloudsEmitMgr::CloudEntity> : std::true_type {};

namespace orvessa {

namespace {

// A reference field of a class, read as its object (nil when none) and assigned an object.
template <class Class, class T>
void BindRef(lua::ClassBinder<Class>& binder, const char* name, engine::Ref<T> Class::*member) {
  // Scripts see the object behind the reference, and an assigned object is wrapped in a new
  // reference, so the engine's reference type never reaches Lua.
  binder.Property(
      name, [member](const Class& owner) { return (owner.*member).Get(); },
      [member](Class& owner, T* value) { owner.*member = engine::Ref<T>(value); });
}

}  // namespace

void RegisterCloudsEmitMgr(lua::LuaState& state) {
  using Mgr = CloudsEmitMgr;
  using Cloud = Mgr::CloudEntity;
  // A cloud that a script makes with New joins neither pool: the emitter does not replay it, stop
  // it or destroy its object.
  lua::SharedClassBinder<Cloud>(state, "CloudsEmitMgr.CloudEntity")
      .Static("New", [](engine::SceneObject* cloud) { return std::make_shared<Cloud>(cloud); })
      .Property(
          "mainOb", [](const Cloud& c) { return c.mainOb.Get(); },
          [](Cloud& c, engine::SceneObject* o) { c.mainOb = engine::Ref<engine::SceneObject>(o); })
      .Property(
          "animFade", [](const Cloud& c) { return c.animFade.Get(); },
          [](Cloud& c, Anim_NFade* f) { c.animFade = engine::Ref<Anim_NFade>(f); })
      .Property(
          "animMover", [](const Cloud& c) { return c.animMover.Get(); },
          [](Cloud& c, Anim_NMove* m) { c.animMover = engine::Ref<Anim_NMove>(m); })
      .Property(
          "trans", [](const Cloud& c) { return c.trans.Get(); },
          [](Cloud& c, engine::Transform* t) { c.trans = engine::Ref<engine::Transform>(t); })
      .Method("Replay", &Cloud::Replay)
      .Method("Stop", &Cloud::Stop);

  // The group getters below capture `state` by reference, so it has to outlive the registered
  // class.
  lua::ClassBinder<Mgr> binder(state, "CloudsEmitMgr");
  binder.Static("New", lua::ComponentConstructor<Mgr>())
      .Method("ShowAll", &Mgr::ShowAll)
      .Property(
          "group1", [&state](const Mgr& m) { return TableOf(state, m.group1); },
          [](Mgr& m, const lua::LuaTable& items) {
            // Replaces the whole list. The near pool is filled from it in OnStart, so a list
            // assigned later leaves the existing clouds as they are.
            m.group1 = RefsOf<engine::SceneObject>(items, "CloudsEmitMgr.group1");
          })
      .Property(
          "group2", [&state](const Mgr& m) { return TableOf(state, m.group2); },
          [](Mgr& m, const lua::LuaTable& items) {
            m.group2 = RefsOf<engine::SceneObject>(items, "CloudsEmitMgr.group2");
          });
  BindRef(binder, "emiteBoxOb", &Mgr::emiteBoxOb);
  // While the collider's object is active, each emit step overwrites this box, so a box set by a
  // script lasts only without such a collider.
  BindField(binder, "emiteBox", &Mgr::emiteBox);
  // Read when the pools are filled, so a later change does not resize them, whereas a new
  // emiteSpeed counts from the next tick.
  BindField(binder, "emiteMaxCount", &Mgr::emiteMaxCount);
  BindField(binder, "emiteSpeed", &Mgr::emiteSpeed);
  BindField(binder, "scaleRate", &Mgr::scaleRate);
  BindField(binder, "unitRate", &Mgr::unitRate);
}

}  // namespace orvessa
