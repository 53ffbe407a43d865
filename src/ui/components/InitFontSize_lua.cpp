#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/InitFontSize.h"

namespace orvessa {

void RegisterInitFontSize(lua::LuaState& state) {
  using Axis = InitFontSize::StartAxisType;
  lua::ClassBinder<InitFontSize> binder(state, "InitFontSize");
  lua::BindEnum<Axis>(state, "InitFontSize.StartAxisType",
                      {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
  binder.Static("New", lua::ComponentConstructor<InitFontSize>());
  BindField(binder, "mAdaptiveSize", &InitFontSize::mAdaptiveSize);
  BindField(binder, "mStartAxis", &InitFontSize::mStartAxis);
  BindField(binder, "mRectSize", &InitFontSize::mRectSize);
  BindField(binder, "mText", &InitFontSize::mText);
  BindField(binder, "mBeginFontSize", &InitFontSize::mBeginFontSize);
}

}  // namespace orvessa
