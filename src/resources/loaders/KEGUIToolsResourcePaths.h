#pragma once

#include <cstdint>
#include <string>

#include "core/Internal.h"

namespace orvessa {

// The resource-path family of the scripts' static toolkit: where the resource module finds a
// relative path, in the hot-update copy, the application's copy or the application package.
// Its members are statics of the scripts' "KEGUITools" table, bound by the resource subsystem
// (KEGUIToolsResourcePaths_lua.cpp). Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsResourcePaths {
 public:
  KEGUIToolsResourcePaths() = delete;

  // --- resource paths ---

  // The full path (no file protocol) the resource module's search order resolves for the
  // relative path: the hot-update copy first, then the application's copy. Empty when neither
  // exists; a development build then writes the error "[GetResPath]Error Path: <path>".
  static std::string GetResPath(const std::string& relativePath);
  // The full path of the hot-update copy when it exists, else `fallback`.
  static std::string GetResPathOnPeristent(const std::string& relativePath,
                                           const std::string& fallback);
  // As GetResPathOnPeristent, and when there is no hot-update copy but the in-package file
  // reader finds the file inside the application package: that package file's path, with
  // the file's byte offset in it in `offset` (which is 0 in every other case). With the log
  // bit 64 of AppDefine::LogDev, writes "-- GetResPathOnPeristent2: <path>->'<True|False>'"
  // (whether the package holds it) and, on a hit, "-- GetResPathOnPeristent reslut:
  // <package>->'<offset>'".
  static std::string GetResPathOnPeristent2(const std::string& relativePath,
                                            const std::string& fallback, int64_t& offset);
};

}  // namespace orvessa
