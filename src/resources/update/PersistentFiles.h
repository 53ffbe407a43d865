#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// The persistent data folder joined with a relative path, without any check (a path the
// toolkit only reports, never opens).
std::string Join(std::string_view relativePath);

}  // namespace orvessa::persistent_files
