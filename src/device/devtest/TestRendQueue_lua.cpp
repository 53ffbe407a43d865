/*
 * Lets scripts create the probe and call PrintQueueInfo, whose report goes to the log rather than
 * back to the script.
 */
#include "device/DeviceSubsystem.h"
#include "device/devtest/TestRendQueue.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterTestRendQueue(lua::LuaState& state) {
  lua::ClassBinder<TestRendQueue>(state, "TestRendQueue")
      .Static("New", lua::ComponentConstructor<TestRendQueue>())
      .Method("PrintQueueInfo", &TestRendQueue::PrintQueueInfo);
}

}  // namespace orvessa
