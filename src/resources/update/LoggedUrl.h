#pragma once

#include <string>
#include <string_view>

namespace orvessa {

// An address as the update toolkit writes it to the log: without its query and fragment,
// which may carry tokens or signed parameters.
std::string LoggedUrl(std::string_view url);

}  // namespace orvessa
