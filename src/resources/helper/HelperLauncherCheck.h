#pragma once

#include <string>

#include "core/Internal.h"

namespace orvessa {

// The toolbox's check of the hot-updated launcher script: it reads the copy through the byte
// loaders and the search order, so it lives beside them. Scripts reach it on the Helper table.
class ORVESSA_SCRIPT_CLASS("Helper") HelperLauncherCheck {
 public:
  HelperLauncherCheck() = delete;

  // Removes the hot-updated copy of the script when it does not decipher. Never raises:
  // failures end as a warning and the file stays.
  static void CheckAndDeleteFile(const std::string& scriptName);
};

}  // namespace orvessa
