// The range indicator component in its script form: its fields read and write as values
// (colours as {r, g, b, a} tables, the materials as an array), `SetParam` on the component.
#include <cstdint>

#include "battle/BattleSubsystem.h"
#include "battle/SkillRangeBehaviour.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

namespace {

// A reference field, read as its object (nil when none) and assigned an object or nil.
template <class T>
void BindRangeRef(lua::ClassBinder<SkillRangeBehaviour>& binder, const char* name,
                  engine::Ref<T> SkillRangeBehaviour::*member) {
  binder.Property(
      name, [member](const SkillRangeBehaviour& range) { return (range.*member).Get(); },
      [member](SkillRangeBehaviour& range, T* value) { range.*member = engine::Ref<T>(value); });
}

}  // namespace

void RegisterSkillRangeBehaviour(lua::LuaState& state) {
  using R = SkillRangeBehaviour;
  lua::ClassBinder<R> binder(state, "SkillRangeBehaviour");
  binder.Static("New", lua::ComponentConstructor<R>()).Method("SetParam", &R::SetParam);
  BindField(binder, "Radius", &R::Radius);
  BindField(binder, "innerRadius", &R::innerRadius);
  BindField(binder, "angleDegree", &R::angleDegree);
  BindField(binder, "Segments", &R::Segments);
  BindField(binder, "s_radius", &R::s_radius);
  BindRangeRef(binder, "s1", &R::s1);
  BindRangeRef(binder, "s2", &R::s2);
  BindRangeRef(binder, "meshRenderer", &R::meshRenderer);
  BindRangeRef(binder, "meshFilter", &R::meshFilter);
  BindField(binder, "START", &R::START);
  BindField(binder, "duration", &R::duration);
  BindField(binder, "timer", &R::timer);
  BindField(binder, "range", &R::range);
  BindField(binder, "rate", &R::rate);
  BindField(binder, "dire", &R::dire);
  BindField(binder, "breathe_timer", &R::breathe_timer);
  BindField(binder, "breathe_timeLimit", &R::breathe_timeLimit);
  BindField(binder, "breathe_a", &R::breathe_a);
  BindField(binder, "imgColor", &R::imgColor);
  BindField(binder, "tempColor", &R::tempColor);
  BindField(binder, "START_COLOR", &R::START_COLOR);
  BindField(binder, "COLOR_UP", &R::COLOR_UP);
  BindField(binder, "troopsId", &R::troopsId);
  // An array of the materials; assigning an array replaces the list.
  binder.Property(
      "materials", [&state](const R& range) { return TableOf(state, range.materials); },
      [](R& range, const lua::LuaTable& items) {
        range.materials = RefsOf<engine::Material>(items, "SkillRangeBehaviour.materials");
      });
}

}  // namespace orvessa
