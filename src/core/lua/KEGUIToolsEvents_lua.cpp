/*
 * Gives scripts the event switch, the emit calls and the listener registry of KEGUITools.
 * Parameters are passed on by reference, without a copy made here. As emitting calls the scripts'
 * own handler, a script's emit can run other script code before it returns.
 */
#include <string>
#include <string_view>

#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/lua/Lua.h"
#include "platform/lua/Value.h"

namespace orvessa {

void BindKEGUIToolsEvents(lua::ClassBinder<>& binder) {
  using lua::Value;
  // The switch is bound as a getter and setter on the live variable, so a script's write takes
  // effect at the next emit. EmitEvent needs its lambda because it is overloaded and a bare
  // address would be ambiguous.
  binder
      .StaticField(
          "EnableInternlEvent", [] { return KEGUITools::EnableInternlEvent; },
          [](bool on) { KEGUITools::EnableInternlEvent = on; })
      .Static("EmitEvent",
              [](std::string_view name, const Value& param) { KEGUITools::EmitEvent(name, param); })
      .Static("EmitEvent3", [](std::string_view name, const Value& p1, const Value& p2,
                               const Value& p3) { KEGUITools::EmitEvent3(name, p1, p2, p3); })
      .Static("EmitEvent4",
              [](std::string_view name, const Value& p1, const Value& p2, const Value& p3,
                 const Value& p4) { KEGUITools::EmitEvent4(name, p1, p2, p3, p4); })
      .Static("EmitEvent5",
              [](std::string_view name, const Value& p1, const Value& p2, const Value& p3,
                 const Value& p4,
                 const Value& p5) { KEGUITools::EmitEvent5(name, p1, p2, p3, p4, p5); })
      .Static("RegisterOnEvent", &KEGUITools::RegisterOnEvent)
      .Static("UnRegisterOnEvent", &KEGUITools::UnRegisterOnEvent)
      .Static("GetEventBase", &KEGUITools::GetEventBase)
      .Static("IsInitedEvents", &KEGUITools::IsInitedEvents);
}

}  // namespace orvessa
