/*
 * Holds one replaceable callback in a function-local static and calls it anew for each request, so
 * no folder is cached.
 */
#include "core/helper/ProductFolder.h"

#include <utility>

namespace orvessa {
namespace {

std::function<std::string()>& Source() {
  static std::function<std::string()> source;
  return source;
}

}  // namespace

void SetProductFolderSource(std::function<std::string()> source) {
  Source() = std::move(source);
}

std::string ProductFolder() {
  return Source() ? Source()() : std::string();
}

}  // namespace orvessa
