#include "core/lua/bindings/EventHandles.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/InputTouchEventDetector.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

engine::Event<>& TouchOf(engine::Component& c) {
  return static_cast<InputTouchEventDetector&>(c).onTouch;
}

}  // namespace

void RegisterInputTouchEventDetector(lua::LuaState& state) {
  using Detector = InputTouchEventDetector;
  using Phase = Detector::InputTouchDetectPhase;
  lua::BindEnum<Phase>(state, "InputTouchEventDetector.InputTouchDetectPhase",
                       {{"OnMouseButtonDown", Phase::OnMouseButtonDown},
                        {"OnMouseButtonUp", Phase::OnMouseButtonUp}});
  lua::ClassBinder<Detector> binder(state, "InputTouchEventDetector");
  BindField(binder, "delayAfterTouch", &Detector::delayAfterTouch);
  BindField(binder, "enableTouchHideSelf", &Detector::enableTouchHideSelf);
  BindField(binder, "OnUIClickEvent", &Detector::OnUIClickEvent);
  BindField(binder, "OnSceneClickEvent", &Detector::OnSceneClickEvent);
  BindField(binder, "OnClickEvent", &Detector::OnClickEvent);
  BindField(binder, "OnClickSelfEvent", &Detector::OnClickSelfEvent);
  BindField(binder, "detectPhase", &Detector::detectPhase);
  BindField(binder, "startTouchSelf", &Detector::startTouchSelf);
  BindField(binder, "endTouchSelf", &Detector::endTouchSelf);
  binder
      .Static("New", lua::ComponentConstructor<Detector>())
      // The touch as an event handle; assigning a handle copies its event in.
      .Property(
          "onTouch", [](const Detector& d) { return ViewOf(const_cast<Detector&>(d), TouchOf); },
          [](Detector& d, const std::optional<EventHandle<>>& e) { d.onTouch = EventFrom(e); })
      .Method("StopDelayTouchAction", &Detector::StopDelayTouchAction);
}

}  // namespace orvessa
