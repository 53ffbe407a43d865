#pragma once

#include "core/Internal.h"
#include "core/helper/PathConfinement.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa::persistent_files {

// The one confinement rule of the file operations that scripts and update servers reach.
// The persistent data folder is the one place where they write, move and delete; reading may
// also reach the application's shipped folders. Every such path goes through Confine first.
//
// A relative path is joined to the persistent data folder and must pass the resource paths'
// guard (no "..", no absolute form, no '\' or ':', no NUL); a full path is taken as given
// (without '\' or ':'). Either way the result must lie inside the folders the access admits
// once symbolic links are followed as far as the path exists, so a link that leads out is
// refused too (ConfineTo, core/helper/PathConfinement.h). A refused path writes one error line
// naming `who` and the path, and gives nothing.
enum class ORVESSA_INTERNAL Access {
  // Reading and hashing: the persistent data folder or one of ReadableRoots.
  Read,
  // Creating and writing: the persistent data folder, the folder itself included.
  Write,
  // Deleting and moving (source and target): strictly inside the persistent data folder, so
  // "." or the folder's own full path never takes the whole folder.
  Remove,
};

std::optional<std::string> Confine(std::string_view path, Access access, std::string_view who);

// Confine for writing.
std::optional<std::string> Confine(std::string_view path, std::string_view who);

// The folders a read may reach: the persistent data folder, the streaming assets, the
// application's data folder and, except on an Android device (whose shipped files lie in the
// package), the product folder of the resource module.
std::vector<std::string> ReadableRoots();

}  // namespace orvessa::persistent_files
