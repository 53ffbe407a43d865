#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/Anim_Widget.h"

namespace orvessa {

void RegisterAnim_Widget(lua::LuaState& state) {
  lua::ClassBinder<Anim_Widget>(state, "Anim_Widget")
      .Static("New", lua::ComponentConstructor<Anim_Widget>())
      .Method("FadeOut", &Anim_Widget::FadeOut)
      .Method("PlayOnAnimComplete", &Anim_Widget::PlayOnAnimComplete)
      .Method("SetOnAnimComplete",
              [](Anim_Widget& widget, const lua::LuaFunction& action) {
                widget.SetOnAnimComplete(lua::ToAction(action));
              })
      .Property("LastPlayOpt", &Anim_Widget::LastPlayOpt)
      // Write only: the one-shot completion action; nil clears it. Reading gives nil.
      .Property(
          "OnAnimComplete", [](const Anim_Widget&) { return lua::Value(); },
          [](Anim_Widget& widget, const lua::LuaFunction& action) {
            widget.SetOnAnimComplete(lua::ToAction(action));
          });
}

}  // namespace orvessa
