#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void BindKEGUIToolsProcess(lua::ClassBinder<>& binder) {
  binder
      .StaticField(
          "IntMinValue", [] { return KEGUITools::IntMinValue; },
          [](int32_t value) { KEGUITools::IntMinValue = value; })
      .StaticField(
          "IntMaxValue", [] { return KEGUITools::IntMaxValue; },
          [](int32_t value) { KEGUITools::IntMaxValue = value; })
      .Static("IsAndroid64bit", &KEGUITools::IsAndroid64bit)
      .Static("NewLine", &KEGUITools::NewLine)
      .Static("DontDestroyWindow", &KEGUITools::DontDestroyWindow)
      .Static("QuitGame", &KEGUITools::QuitGame)
      .Static("foo1", &KEGUITools::foo1);
  // ResetStatics puts the toolkit back for a new test in the same process; not for scripts.
}

}  // namespace orvessa
