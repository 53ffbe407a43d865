#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa::persistent_files {

// The persistent data folder is the one place where the update toolkit writes, moves and
// deletes files on behalf of the scripts and the update server. Every such path goes through
// Confine first.
//
// A relative path is joined to the folder and must pass the resource paths' guard (no "..",
// no absolute form, no '\' or ':', no NUL); a full path is taken as given. Either way the result
// must lie inside the folder once symbolic links are followed as far as the path exists, so a
// link that leads out is refused too. A refused path writes one error line naming `who` and the
// path, and gives nothing.
std::optional<std::string> Confine(std::string_view path, std::string_view who);

// Confine for an operation that may also reach other folders: a relative path is joined to the
// persistent data folder as above, and the result may lie inside that folder or inside one of
// `moreRoots` (empty ones are skipped).
std::optional<std::string> Confine(std::string_view path, const std::vector<std::string>& moreRoots,
                                   std::string_view who);

// The persistent data folder joined with a relative path, without any check (a path the
// toolkit only reports, never opens).
std::string Join(std::string_view relativePath);

}  // namespace orvessa::persistent_files
