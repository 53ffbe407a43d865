#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/StateChangeBaseComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

// The controller slots from an array of whole numbers; an empty array means no vote yet.
std::vector<int32_t> StateBufferOf(const lua::LuaTable& table) {
  std::vector<int32_t> slots;
  const int64_t length = table.IsEmpty() ? 0 : table.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = table.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Integer) {
      throw std::invalid_argument("StateChangeBaseComp.stateBuffer: entry " + std::to_string(i) +
                                  " is not a whole number");
    }
    slots.push_back(static_cast<int32_t>(entry.AsInteger()));
  }
  return slots;
}

}  // namespace

void RegisterStateChangeBaseComp(lua::LuaState& state) {
  using Base = StateChangeBaseComp;
  using Mode = Base::ControlMode;
  lua::BindEnum<Mode>(state, "StateChangeBaseComp.ControlMode",
                      {{"One", Mode::One},
                       {"TwoUseSmallest", Mode::TwoUseSmallest},
                       {"TwoUseBiggest", Mode::TwoUseBiggest},
                       {"ThreeUseSmallest", Mode::ThreeUseSmallest},
                       {"ThreeUseBiggest", Mode::ThreeUseBiggest}});
  lua::ClassBinder<Base> binder(state, "StateChangeBaseComp");
  BindField(binder, "ctrlMode", &Base::ctrlMode);
  BindField(binder, "currentID", &Base::currentID);
  binder.Static("New", lua::ComponentConstructor<Base>())
      .StaticField(
          "maxID", [] { return Base::maxID; }, [](int32_t value) { Base::maxID = value; })
      .Property("CurrentID", &Base::CurrentID)
      // The slots read as a copy; assigning an array replaces them (an empty one: no vote yet).
      .Property(
          "stateBuffer", [&state](const Base& c) { return IntegersTable(state, c.stateBuffer); },
          [](Base& c, const lua::LuaTable& slots) { c.stateBuffer = StateBufferOf(slots); })
      .Method("ChangeState", &Base::ChangeState)
      .Method("ChangeStateByCtrl", &Base::ChangeStateByCtrl)
      .Method("ResetStateBuffer", &Base::ResetStateBuffer);
}

}  // namespace orvessa
