#pragma once

#include <filesystem>
#include <string>

namespace bench_support {

// A fresh folder for one run of a bench, below the system's temp folder and named after the
// bench and the process; anything an earlier run left there is removed.
std::filesystem::path FreshRunFolder(const std::string& bench);

// Points the application's data, streaming, persistent and cache folders below `root`.
void ConfigureApplicationFolders(const std::filesystem::path& root);

// Runs the real packer on `source` (holding a pack.json) with the configured bundle extension
// and the build's platform name, writing the bundles into `<root>/streaming/<bundles folder>`.
// True when the packer succeeded.
bool PackIntoStreaming(const std::filesystem::path& source, const std::filesystem::path& root);

// Writes the template `text` at `path` below `<root>/source` and packs it, as a bundle of its
// own named after its path, with PackIntoStreaming. True when the packer succeeded.
bool PackTemplate(const std::filesystem::path& root, const std::string& path,
                  const std::string& text);

}  // namespace bench_support
