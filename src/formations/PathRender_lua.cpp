/*
 * Exposes PathRender to Lua with a component constructor, its Test and Init methods and its public
 * fields.
 */
#include "formations/FormationsSubsystem.h"
#include "formations/PathRender.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterPathRender(lua::LuaState& state) {
  lua::ClassBinder<PathRender> binder(state, "PathRender");
  binder.Static("New", lua::ComponentConstructor<PathRender>())
      .Method("Test", &PathRender::Test)
      .Method("Init", &PathRender::Init);
  // The field names match those in PathRender::StaticType, so scripts and scene data use the same
  // names. Writing a point from a script only stores it; the sprite is laid out again by Init.
  BindField(binder, "render", &PathRender::render);
  BindField(binder, "StartPoint", &PathRender::StartPoint);
  BindField(binder, "EndPoint", &PathRender::EndPoint);
  BindField(binder, "CampSelf", &PathRender::CampSelf);
  BindField(binder, "CampFriend", &PathRender::CampFriend);
  BindField(binder, "CampEnemy", &PathRender::CampEnemy);
  BindField(binder, "CampStranger", &PathRender::CampStranger);
}

}  // namespace orvessa
