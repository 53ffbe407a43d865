/*
 * Makes the input switch and its flags available to Lua, with the switch held by shared_ptr so
 * that script and native owners can share one.
 */
#include <memory>
#include <type_traits>

#include "camera/CameraSubsystem.h"
#include "camera/MultiControlSwitch.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

// Must come before the binder below first uses the trait for this type.
template <>
struct lua::SharedClass<orvessa::MultiControlSwitch> : std::true_type {};

namespace orvessa {

void RegisterMultiControlSwitch(lua::LuaState& state) {
  lua::BindEnum<MultiControlFlag>(state, "MultiControlFlag",
                                  {{"None", MultiControlFlag::None},
                                   {"All", MultiControlFlag::All},
                                   {"Single", MultiControlFlag::Single},
                                   {"AllUI", MultiControlFlag::AllUI}});
  // Value and AttachObj are read-only, so scripts change the bits through SetEnabled, which also
  // updates the component.
  lua::SharedClassBinder<MultiControlSwitch>(state, "MultiControlSwitch")
      .Static("New",
              [](engine::Behaviour* attachObj) {
                return std::make_shared<MultiControlSwitch>(attachObj);
              })
      .Method("SetEnabled", &MultiControlSwitch::SetEnabled)
      .Method("IsEnabled", &MultiControlSwitch::IsEnabled)
      .Property("Value", &MultiControlSwitch::Value)
      .Property("AttachObj", &MultiControlSwitch::AttachObj);
}

}  // namespace orvessa
