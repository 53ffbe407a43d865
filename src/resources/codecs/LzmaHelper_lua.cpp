/*
 * Publishes the LZMA helper to Lua as a table of two fields and four functions. The lambdas stand
 * in for C++ default arguments, which a function pointer does not carry.
 */
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/codecs/LzmaHelper.h"

namespace orvessa {

void RegisterLzmaHelper(lua::LuaState& state) {
  lua::ClassBinder<>(state, "LzmaHelper")
      .StaticField("LzmaSignatureLen", [] { return LzmaHelper::LzmaSignatureLen; })
      .StaticField("LzmaSignature",
                   [] {
                     // Built from an iterator pair, so the length comes from the array and a zero
                     // byte would not cut the string short.
                     return std::string(LzmaHelper::LzmaSignature.begin(),
                                        LzmaHelper::LzmaSignature.end());
                   })
      .Static("Matches", &LzmaHelper::Matches)
      .Static("TryDecompress",
              [](const SharedBytes& bytes, std::optional<int64_t> length) {
                // A length left out in the script becomes -1, the whole array.
                return LzmaHelper::TryDecompress(bytes, length.value_or(-1));
              })
      .Static("Decompress",
              [](std::span<const uint8_t> bytes, int64_t offset, std::optional<int64_t> end) {
                return LzmaHelper::Decompress(bytes, offset, end.value_or(-1));
              })
      .Static("Compress", &LzmaHelper::Compress);
}

}  // namespace orvessa
