/*
 * Exposes CTweenWidget to scripts: the sequence builders, the stop and keep calls, the delayed
 * move and the event action. A script that starts a fall or a pop gets the sequence back and
 * should hand it to DoKeepTween if a stop or disable is to kill it. The layer can be set by
 * property or method; both only store it, and OnEnable applies it.
 */
#include "core/lua/bindings/TweenTypes.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/CTweenWidget.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterCTweenWidget(lua::LuaState& state) {
  using W = CTweenWidget;
  lua::ClassBinder<W> binder(state, "CTweenWidget");
  binder.Static("New", lua::ComponentConstructor<W>())
      .Property("FinishLastAnim", &W::FinishLastAnim)
      // Write only: reading gives nil.
      .Property(
          "OriginalLayer", [](const W&) { return lua::Value(); },
          [](W& w, int32_t layer) { w.SetOriginalLayer(layer); })
      .Property("TargetPos", &W::TargetPos, &W::SetTargetPos)
      .Method("SetOriginalLayer", &W::SetOriginalLayer)
      .Method("DoStopTween", &W::DoStopTween)
      .Method("DoKeepTween", &W::DoKeepTween)
      .Method("DoFallDown", &W::DoFallDown)
      .Method("DoPopAndFall", &W::DoPopAndFall)
      .Method("AddTweenTo", &W::AddTweenTo)
      .Method("SetEventCallback", &W::SetEventCallback)
      .Method("DoPopEvent", &W::DoPopEvent)
      .Method("Resort", &W::Resort);
}

}  // namespace orvessa
