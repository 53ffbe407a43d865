/*
 * Cuts an address at its first '?' or '#'; one with neither stays whole.
 */
#include "resources/update/UrlText.h"

namespace orvessa {

std::string UrlWithoutQuery(std::string_view url) {
  return std::string(url.substr(0, url.find_first_of("?#")));
}

}  // namespace orvessa
