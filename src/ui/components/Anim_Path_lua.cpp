#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"
#include "ui/components/Anim_Path.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_Path(lua::LuaState& state) {
  using Path = Anim_Path;
  lua::ClassBinder<Path> binder(state, "Anim_Path");
  binder.Static("New", lua::ComponentConstructor<Path>());
  BindField(binder, "target", &Path::target);
  BindField(binder, "PlayOnStart", &Path::PlayOnStart);
  BindField(binder, "LoopThisAnim", &Path::LoopThisAnim);
  BindField(binder, "AnimLoopType", &Path::AnimLoopType);
  BindField(binder, "UseWorldPos", &Path::UseWorldPos);
  BindField(binder, "Duration", &Path::Duration);
  BindField(binder, "Pathtype", &Path::Pathtype);
  BindField(binder, "ClosePath", &Path::ClosePath);
  binder
      // An array of Vector3 (a copy each read); assigning an array replaces the points.
      .Property(
          "Paths", [&state](const Path& c) { return Vector3sTable(state, c.Paths); },
          [](Path& c, const lua::LuaTable& points) { c.Paths = Vector3sOf(points, 2, "Paths"); })
      // Write only: f() when a later play's run ends; nil clears it. Reading gives nil.
      .Property(
          "completeCallBack", [](const Path&) { return lua::Value(); },
          [](Path& c, const lua::LuaFunction& f) { c.completeCallBack = lua::ToAction(f); })
      .Method("Play", &Path::Play)
      .Method("SetOnComplete",
              [](Path& c, const lua::LuaFunction& f) { c.SetOnComplete(lua::ToAction(f)); });
}

}  // namespace orvessa
