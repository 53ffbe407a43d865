/*
 * Offers decompression of bytes and in-place compression of a file to the scripts as static
 * functions.
 */
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/codecs/KLzmaUtil.h"

namespace orvessa {

void RegisterKLzmaUtil(lua::LuaState& state) {
  lua::ClassBinder<>(state, "KLzmaUtil")
      .Static("Decompress", &KLzmaUtil::Decompress)
      .Static("CompressFile", &KLzmaUtil::CompressFile);
}

}  // namespace orvessa
