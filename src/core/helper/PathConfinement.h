#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa::persistent_files {

// The confinement of the file operations that scripts and update servers reach (the access
// kinds and the readable folders are in resources/update/PersistentFiles.h).
//
// A relative path is joined to the persistent data folder and must pass the resource paths'
// guard (no "..", no absolute form, no '\' or ':', no NUL); a full path is taken as given
// (without '\' or ':'). Either way the result must lie inside one of `roots` once symbolic
// links are followed as far as the path exists, so a link that leads out is refused too. A
// refused path writes one error line naming `who` and the path, and gives nothing.
std::optional<std::string> ConfineTo(std::string_view path, const std::vector<std::string>& roots,
                                     std::string_view who);

// ConfineTo for an operation that may also reach other folders: the result may lie inside the
// persistent data folder or inside one of `moreRoots` (empty ones are skipped).
std::optional<std::string> Confine(std::string_view path, const std::vector<std::string>& moreRoots,
                                   std::string_view who);

// The persistent data folder joined with a relative path, without any check (a path the
// toolkit only reports, never opens).
std::string Join(std::string_view relativePath);

}  // namespace orvessa::persistent_files
