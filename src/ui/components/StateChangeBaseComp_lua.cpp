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

// The controller slots from an array of whole numbers; an empty array means no vote yet. No
// mode has more than three controllers, so a longer array is refused.
ControllerSlots StateBufferOf(const lua::LuaTable& table) {
  const int64_t length = table.IsEmpty() ? 0 : table.Length();
  if (length > static_cast<int64_t>(ControllerSlots::kCapacity)) {
    throw std::invalid_argument("StateChangeBaseComp.stateBuffer: at most " +
                                std::to_string(ControllerSlots::kCapacity) + " slots, got " +
                                std::to_string(length));
  }
  ControllerSlots slots;
  slots.assign(static_cast<size_t>(length), 0);
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = table.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Integer) {
      throw std::invalid_argument("StateChangeBaseComp.stateBuffer: entry " + std::to_string(i) +
                                  " is not a whole number");
    }
    slots[static_cast<size_t>(i - 1)] = static_cast<int32_t>(entry.AsInteger());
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
          "stateBuffer",
          [&state](const Base& c) { return IntegersTable(state, c.stateBuffer.ToVector()); },
          [](Base& c, const lua::LuaTable& slots) { c.stateBuffer = StateBufferOf(slots); })
      .Method("ChangeState", &Base::ChangeState)
      .Method("ChangeStateByCtrl", &Base::ChangeStateByCtrl)
      .Method("ResetStateBuffer", &Base::ResetStateBuffer);
}

}  // namespace orvessa
