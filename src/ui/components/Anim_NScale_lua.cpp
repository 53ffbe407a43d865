/*
 * Makes the scale animation usable from Lua: a constructor, its settings and the calls that start
 * a play or run the end callbacks. StartScale and startValue reach the same vector, as do EndScale
 * and endValue, so a write through one name shows through the other.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NScale.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NScale(lua::LuaState& state) {
  using Scale = Anim_NScale;
  lua::ClassBinder<Scale> binder(state, "Anim_NScale");
  binder.Static("New", lua::ComponentConstructor<Scale>());
  BindField(binder, "StartScale", &Scale::StartScale);
  BindField(binder, "UseCurrentAsStart", &Scale::UseCurrentAsStart);
  BindField(binder, "EndScale", &Scale::EndScale);
  BindField(binder, "temps", &Scale::temps);
  BindField(binder, "tempe", &Scale::tempe);
  binder
      .Property("startValue", &Scale::startValue,
                [](Scale& c, engine::Vector3 scale) { c.SetstartValue(scale); })
      .Property("endValue", &Scale::endValue,
                [](Scale& c, engine::Vector3 scale) { c.SetendValue(scale); })
      .Method("SetLuaFunction", &Scale::SetLuaFunction)
      .Method("ScaleParam", &Scale::ScaleParam)
      // The callback and the function: nil for none.
      .Method("DisplayUIPopAnim",
              [](Scale& c, float startScale, float endScale, float delay, float duration,
                 const lua::LuaFunction& callback, const lua::LuaFunction& function) {
                // Only the callback is converted, because the C++ method takes it as a
                // std::function<void()>; the second function is handed on as the Lua function it
                // already is. When the play completes, that second function runs first and the
                // callback after it.
                c.DisplayUIPopAnim(startScale, endScale, delay, duration, lua::ToAction(callback),
                                   function);
              })
      .Method("EndCallback", &Scale::EndCallback);
}

}  // namespace orvessa
