/*
 * Holds the two process-wide callbacks through which the quality code reaches higher subsystems,
 * each in a function-local static so that it exists whenever the first registration comes.
 */
#include "core/settings/QualityServices.h"

#include <utility>

namespace orvessa {
namespace {

QualityListReader& Reader() {
  static QualityListReader reader;
  return reader;
}

std::function<void()>& ResolutionListener() {
  static std::function<void()> listener;
  return listener;
}

}  // namespace

void SetQualityListReader(QualityListReader reader) {
  Reader() = std::move(reader);
}

std::optional<std::string> ReadQualityList(const std::string& path) {
  // Calling an empty std::function throws, so it is tested first.
  return Reader() ? Reader()(path) : std::nullopt;
}

void SetResolutionPassListener(std::function<void()> listener) {
  ResolutionListener() = std::move(listener);
}

void NotifyResolutionPass() {
  if (ResolutionListener()) ResolutionListener()();
}

}  // namespace orvessa
