#pragma once

#include <functional>
#include <optional>
#include <string>

namespace orvessa {

// What the quality levels reach in higher subsystems, set by those subsystems from their
// registration functions: the resource module reads the quality list, and the safe area follows
// each resolution pass. Main thread only.

// Reads the text asset at the asset path; none when it does not load or is no text asset.
using QualityListReader = std::function<std::optional<std::string>(const std::string& path)>;
void SetQualityListReader(QualityListReader reader);
// The quality list's text through the reader; none without a reader.
std::optional<std::string> ReadQualityList(const std::string& path);

// Called at the end of every resolution pass.
void SetResolutionPassListener(std::function<void()> listener);
void NotifyResolutionPass();

}  // namespace orvessa
