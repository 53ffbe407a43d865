#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/helper/Helper.h"
#include "core/helper/HelperFamilies_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// Byte arrays arrive from the scripts as strings.
std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

SharedBytes SharedOf(std::string_view text) {
  return std::make_shared<const Bytes>(text.begin(), text.end());
}

// Deciphering and the script files; a length of -1 (or none) is the whole array.
void BindDeciphering(lua::ClassBinder<>& binder) {
  binder
      .Static("TryZipDecompress",
              [](std::string_view bytes, std::optional<int32_t> length) {
                return *Helper::TryZipDecompress(SharedOf(bytes), length.value_or(-1));
              })
      .Static("R1DecryptBytes",
              [](std::string_view bytes, int32_t offset) {
                return Helper::R1DecryptBytes(BytesOf(bytes), offset);
              })
      .Static("TryR1Decrypt",
              [](std::string_view bytes, std::optional<int32_t> length) {
                return *Helper::TryR1Decrypt(SharedOf(bytes), length.value_or(-1));
              })
      .Static("IsCanR1Decrypt",
              [](std::string_view bytes, std::optional<int32_t> length) {
                return Helper::IsCanR1Decrypt(BytesOf(bytes), length.value_or(-1));
              })
      // The digests as an array of integers (a new array at each read).
      .StaticField("DecryptLuaCrc", [] {
        std::vector<lua::Value> digests;
        for (uint32_t digest : Helper::DecryptLuaCrc()) digests.emplace_back(digest);
        return digests;
      });
}

// A script reports an error by its message, which stands for the exception.
void BindReporting(lua::ClassBinder<>& binder) {
  binder
      .Static("HandleException",
              [](const std::string& message, const std::optional<std::string>& tag) {
                Helper::HandleException(std::runtime_error(message), tag.value_or(""));
              })
      .StaticField("LogDefineFile", [] { return std::string(Helper::LogDefineFile); })
      .Static("IsLogFileName", &Helper::IsLogFileName)
      .Static("HandleLogDefine", &Helper::HandleLogDefine);
}

}  // namespace

// The toolbox: tick prefixes, check codes, byte helpers, digests, zlib, deciphering and
// exception reporting. Failures (a range outside the bytes, damaged data) reach the script as
// errors.
void RegisterHelper(lua::LuaState& state) {
  lua::ClassBinder<> binder(state, "Helper");
  binder.Static("Tick", &Helper::Tick)
      .Static("Tick1", &Helper::Tick1)
      .StaticField(
          "Channel", [] { return Helper::Channel; },
          [](int32_t channel) { Helper::Channel = channel; })
      .StaticField("MaxFrameBodyLength", [] { return Helper::MaxFrameBodyLength; })
      .Static("MakeCrcCode",
              [](uint32_t sequence, uint16_t messageId, std::string_view body,
                 std::optional<int32_t> count) {
                return Helper::MakeCrcCode(sequence, messageId, BytesOf(body), count.value_or(-1));
              })
      .Static("ReadUInt16", [](std::string_view bytes,
                               int32_t start) { return Helper::ReadUInt16(BytesOf(bytes), start); })
      .Static("ReadByte", [](std::string_view bytes,
                             int32_t start) { return Helper::ReadByte(BytesOf(bytes), start); })
      .Static("WriteUShort", &Helper::WriteUShort)
      .Static("WriteInt", &Helper::WriteInt)
      .Static("ToHexString",
              [](std::string_view bytes, int32_t count, int32_t wrap) {
                return Helper::ToHexString(BytesOf(bytes), count, wrap);
              })
      .Static("ToCharString",
              [](std::string_view bytes, int32_t count) {
                return Helper::ToCharString(BytesOf(bytes), count);
              })
      .Static("GetStrCrc", &Helper::GetStrCrc)
      .Static("GetStrMd5", &Helper::GetStrMd5)
      .Static("GetStrHash", &Helper::GetStrHash)
      .Static("ZipCompress",
              [](std::string_view bytes, std::optional<int32_t> offset) {
                return Helper::ZipCompress(BytesOf(bytes), offset.value_or(0));
              })
      .Static(
          "ZipDecompress",
          [](std::string_view bytes, std::optional<int32_t> offset, std::optional<int32_t> end) {
            return Helper::ZipDecompress(BytesOf(bytes), offset.value_or(0), end.value_or(-1));
          })
      .Static("HandleScriptFileBad", &Helper::HandleScriptFileBad);
  BindDeciphering(binder);
  BindReporting(binder);
  BindHelperFiles(binder);
  BindHelperText(binder);
  BindHelperMath(binder);
  // Configuration dispatch.
  BindHelperConfig(binder);
  BindHelperReconnect(binder);
  // Commands and script services.
  BindHelperCommands(binder);
  RegisterGCMask(state);
}

}  // namespace orvessa
