/*
 * Gives scripts the helper's geometry fields, its arrangement enum and the two line calculations.
 * The fields are plain storage, so a script that changes them decides itself when the stored
 * window length is worked out again.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/ScrollItemShowHelper.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterScrollItemShowHelper(lua::LuaState& state) {
  using Helper = ScrollItemShowHelper;
  using Arrangement = Helper::Arrangement;
  lua::ClassBinder<Helper> binder(state, "ScrollItemShowHelper");
  lua::BindEnum<Arrangement>(
      state, "ScrollItemShowHelper.Arrangement",
      {{"Horizontal", Arrangement::Horizontal}, {"Vertical", Arrangement::Vertical}});
  binder.Static("New", lua::ComponentConstructor<Helper>());
  BindField(binder, "arrangement", &Helper::arrangement);
  BindField(binder, "rowSpace", &Helper::rowSpace);
  BindField(binder, "columuSpace", &Helper::columuSpace);
  BindField(binder, "horizontalAlign", &Helper::horizontalAlign);
  BindField(binder, "verticalAlign", &Helper::verticalAlign);
  BindField(binder, "marginTop", &Helper::marginTop);
  BindField(binder, "marginBottom", &Helper::marginBottom);
  BindField(binder, "marginLeft", &Helper::marginLeft);
  BindField(binder, "marginRight", &Helper::marginRight);
  // After changing this or rowSpace once the helper has started, call SetCanShowCount;
  // GetCurLineIndex picks up the new value by itself.
  BindField(binder, "itemSize", &Helper::itemSize);
  // OnStart overwrites this with the content it finds, so a value assigned earlier is lost.
  BindField(binder, "content", &Helper::content);
  // Bound with a getter alone, as maxPerLine_ is private and has no setter.
  binder.Property("MaxPerLine", [](const Helper& helper) { return helper.MaxPerLine(); })
      .Method("SetCanShowCount", &Helper::SetCanShowCount)
      .Method("GetCurLineIndex", &Helper::GetCurLineIndex);
}

}  // namespace orvessa
