#include <cstdint>
#include <span>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/codecs/GZipHelper.h"

namespace orvessa {

void RegisterGZipHelper(lua::LuaState& state) {
  // Bytes cross as strings, so the stream form is the string form; a codec failure is a Lua
  // error with the codec's message.
  lua::ClassBinder<>(state, "GZipHelper")
      .Static("Compress", &GZipHelper::Compress)
      .Static("Decompress",
              [](std::span<const uint8_t> bytes) { return GZipHelper::Decompress(bytes); });
}

}  // namespace orvessa
