#include "resources/update/LoggedUrl.h"

namespace orvessa {

std::string LoggedUrl(std::string_view url) {
  return std::string(url.substr(0, url.find_first_of("?#")));
}

}  // namespace orvessa
