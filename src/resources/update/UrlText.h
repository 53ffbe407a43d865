#pragma once

#include <string>
#include <string_view>

namespace orvessa {

// The address as the update toolkit writes it into log lines: without its query and fragment,
// which carry payloads and signatures.
std::string UrlWithoutQuery(std::string_view url);

}  // namespace orvessa
