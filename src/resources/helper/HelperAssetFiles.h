#pragma once

#include <string>

#include "core/Internal.h"
#include "core/helper/ByteArray.h"

namespace orvessa {

// The toolbox's file helpers that read through the resource module. Scripts reach them on the
// Helper table.
class ORVESSA_SCRIPT_CLASS("Helper") HelperAssetFiles {
 public:
  HelperAssetFiles() = delete;

  // The bytes of the text asset at the asset path, loaded through the resource module (the
  // loader is kept). An asset that does not load or is no text asset is one error line and
  // no bytes.
  static Bytes ReadBytes(const std::string& assetPath);
  // Whether the hot-update folder holds the file; `fullPath` is where it is or would be.
  static bool TryGetDataFile(const std::string& fileName, std::string& fullPath);
};

}  // namespace orvessa
