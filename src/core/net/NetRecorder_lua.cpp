/*
 * Registers NetRecorder as a script class with its constants, its creation rule and its reporting
 * methods. The static fields go through getters, so Instance is looked up at each read and follows
 * whichever recorder exists then.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/net/NetRecorder.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterNetRecorder(lua::LuaState& state) {
  // The string_view constants are copied into std::string for the scripts, and MaxKeptBytes is
  // cast from size_t to a signed 64-bit integer.
  lua::ClassBinder<NetRecorder>(state, "NetRecorder")
      .Static("New", lua::ComponentConstructor<NetRecorder>())
      .StaticField("Instance", [] { return NetRecorder::Instance(); })
      // A new array at each read, so a script cannot change the ids that are skipped.
      .StaticField("_ignoreMsg",
                   [] {
                     // The range constructor turns each int id into its own lua::Value.
                     return std::vector<lua::Value>(NetRecorder::_ignoreMsg.begin(),
                                                    NetRecorder::_ignoreMsg.end());
                   })
      .StaticField("LogTitle", [] { return std::string(NetRecorder::LogTitle); })
      .StaticField("PidEmpty", [] { return std::string(NetRecorder::PidEmpty); })
      .StaticField("RecordFileName", [] { return std::string(NetRecorder::RecordFileName); })
      .StaticField("MaxKeptBytes", [] { return static_cast<int64_t>(NetRecorder::MaxKeptBytes); })
      .Static("EnsureUnder",
              [](engine::Transform* gameRoot) { return NetRecorder::EnsureUnder(gameRoot); })
      .Method("OnRecv", &NetRecorder::OnRecv)
      .Method("OnSend", &NetRecorder::OnSend)
      .Method("SetPid", &NetRecorder::SetPid);
}

}  // namespace orvessa
