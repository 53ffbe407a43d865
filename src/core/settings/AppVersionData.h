#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace orvessa {

// The version text handed to the scripts ("APP_BUILDNAME") and shown by the diagnostics
// overlays: application version, build name and hot-update version from the built-in build
// record, then the letters of the developer flags the scripts have switched on.
class AppVersionData {
 public:
  enum class DevFlag : int32_t { EnableDev = 1, EnableFullFlow = 2, EnableDebug = 4 };

  // " " and the letters of the set flags ("d", "f", "g" in that order); empty until the first
  // ChangeDevFlag.
  static inline std::string devflag;
  // The set DevFlag bits.
  static inline int32_t flagTotal = 0;
  // The hot-update version when the scripts have none.
  static inline int32_t defalutValue = 10000;

  // Defaults of a build record object; nothing reads them.
  std::string buildname = "unkown";
  std::string appVerNum = "0.1.0";
  int32_t localverBuild = 10000;
  bool enableTest = false;

  // "<application version>_<build name>_<hot-update version> <devflag>". The build record is
  // the key=value text resource "BuildVersion": "BuildName" (default "unkown") and
  // "AppVersionNum" (default: the build name). Without the resource, or with an empty one,
  // "0.1.0" and "unkown". The hot-update version comes from the local-version reader, else
  // defalutValue.
  static std::string GetAppVersion();

  // Sets or clears the flag's bits in flagTotal and rebuilds devflag.
  static void ChangeDevFlag(DevFlag flag, bool enabled);

  // The scripts' integer global "LOCAL_VERSION": none while there is no Lua state or the
  // global is not set. The update toolkit installs it with the resource subsystem's
  // registration; an empty reader means none.
  using LocalVersionReader = std::function<std::optional<int32_t>()>;
  static void SetLocalVersionReader(LocalVersionReader reader);
};

}  // namespace orvessa
