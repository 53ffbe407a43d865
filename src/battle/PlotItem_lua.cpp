/*
 * Binds PlotItem to a Lua state so that scripts can make slots, drive a drag and read or replace a
 * slot's fields. The method entries forward to the C++ members; EndDrag also wraps the script
 * callback, so that the position reaches it as a Lua value. Object and transform fields go out as
 * raw pointers and come back in wrapped in engine::Ref. The results of the distance check have
 * getters only, so scripts cannot overwrite them.
 */
#include <functional>
#include <memory>

#include "battle/BattleSubsystem.h"
#include "battle/PlotItem.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A plain object held by its scene's slot list; `New(obj, idx, id, sceneType)` makes one for
// the scripts. `EndDrag`'s callback gets the handed-back position.
void RegisterPlotItem(lua::LuaState& state) {
  using P = PlotItem;
  // Goes with the lua::SharedClass specialisation at the end of PlotItem.h. New returns a
  // std::shared_ptr, the same kind of ownership a scene's slot list uses.
  lua::SharedClassBinder<P> binder(state, "PlotItem");
  // New runs the constructor and nothing else; Init is a separate call for the script to make.
  // Writing idx later changes the number alone and does not rename an add button that Init has
  // already named.
  binder
      .Static("New", [](engine::SceneObject* obj, int32_t idx, int64_t id,
                        int32_t sceneType) { return std::make_shared<P>(obj, idx, id, sceneType); })
      .Method("Init", [](P& self) { self.Init(); })
      .Method("SetID", [](P& self, int64_t id) { self.SetID(id); })
      .Method("SetAddObjActive", [](P& self, bool active) { self.SetAddObjActive(active); })
      .Method("SetVfxReadyObjActive",
              [](P& self, bool active) { self.SetVfxReadyObjActive(active); })
      .Method("SetSelectPlotActive", [](P& self, bool active) { self.SetSelectPlotActive(active); })
      .Method(
          "UpdateSelectObjPosition",
          [](P& self, const engine::Vector3& position) { self.UpdateSelectObjPosition(position); })
      .Method("CheckDistance", [](P& self) { self.CheckDistance(); })
      .Method("EndDrag",
              [&state](P& self, const lua::LuaFunction& callback) {
                // The script function is captured by value, so the wrapper has its own handle to
                // it. The Lua state is captured by reference and has to outlive the wrapper.
                self.EndDrag([&state, callback](const engine::Vector3& position) {
                  // With an empty callback the drop itself still runs in EndDrag; only the report
                  // to the script is left out.
                  if (!callback.IsEmpty()) {
                    callback.Call({script_tables::Vector3Value(state, position)});
                  }
                });
              })
      .Method("Reset", [](P& self) { self.Reset(); })
      .Method("ResetSelectObjPosition", [](P& self) { self.ResetSelectObjPosition(); })
      .Method("SetColor", [](P& self, const engine::Color& color) { self.SetColor(color); })
      .Method("Clear", [](P& self) { self.Clear(); })
      .Method("Destory", [](P& self) { self.Destory(); })
      .Method("ToString", [](const P& self) { return self.ToString(); })
      .Property(
          "sceneType", [](const P& self) { return self.sceneType; },
          [](P& self, int32_t value) { self.sceneType = value; })
      .Property(
          "idx", [](const P& self) { return self.idx; },
          [](P& self, int32_t value) { self.idx = value; })
      .Property(
          "id", [](const P& self) { return self.id; },
          [](P& self, int64_t value) { self.id = value; })
      .Property(
          "plotObj", [](const P& self) { return self.plotObj.Get(); },
          [](P& self, engine::SceneObject* obj) {
            // Replaces this reference only. A script that swaps the slot object has to set
            // plotObjTran as well, or the two will name different objects.
            self.plotObj = engine::Ref<engine::SceneObject>(obj);
          })
      .Property(
          "plotObjTran", [](const P& self) { return self.plotObjTran.Get(); },
          [](P& self, engine::Transform* t) {
            self.plotObjTran = engine::Ref<engine::Transform>(t);
          })
      .Property(
          "selectPlotTran", [](const P& self) { return self.selectPlotTran.Get(); },
          [](P& self, engine::Transform* t) {
            self.selectPlotTran = engine::Ref<engine::Transform>(t);
          })
      .Property(
          "addObj", [](const P& self) { return self.addObj.Get(); },
          [](P& self, engine::SceneObject* obj) {
            self.addObj = engine::Ref<engine::SceneObject>(obj);
          })
      .Property(
          "readyVfxObj", [](const P& self) { return self.readyVfxObj.Get(); },
          [](P& self, engine::Transform* t) {
            // Takes a Transform, whereas addObj above takes a SceneObject.
            self.readyVfxObj = engine::Ref<engine::Transform>(t);
          })
      .Property("CloseToIdx", [](const P& self) { return self.CloseToIdx(); })
      .Property("MinDistance", [](const P& self) { return self.MinDistance(); })
      .Property("Linked", [](const P& self) { return self.Linked(); })
      .Property(
          "tempVec3", [](const P& self) { return self.tempVec3; },
          [](P& self, const engine::Vector3& value) { self.tempVec3 = value; });
}

}  // namespace orvessa
