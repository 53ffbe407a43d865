#pragma once

#include <optional>
#include <string>

#include "core/Internal.h"
#include "core/helper/ByteArray.h"

namespace orvessa {

// Reads script files by their path relative to the resource roots, in the resource layer's
// search order: the hot-update copy in the persistent data folder first, then the copy shipped
// in the application's streaming assets. The script loader reads through this class only, so
// the resource module's byte loader can take its place in one spot.
class ORVESSA_INTERNAL ScriptFileReader {
 public:
  ScriptFileReader() = delete;

  // The whole file, or none when neither copy exists or it cannot be read.
  static std::optional<Bytes> Read(const std::string& relativePath);
  // Whether the application's own copy (streaming assets) holds the file.
  static bool IsStreamingAssetsExists(const std::string& relativePath);
};

}  // namespace orvessa
