/*
 * Hands each path request to whichever search host is active at the moment of the call, moving the
 * completion along with it. The seeker looks the host up afresh each time and stores nothing
 * itself.
 */
#include "platform/navigation/PathSeeker.h"

#include <memory>
#include <utility>

namespace navigation {

namespace {

constexpr const char* kNoHost = "no active path-finding host";

}  // namespace

const engine::TypeInfo& PathSeeker::StaticType() {
  static const engine::TypeInfo type("PathSeeker", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PathSeeker>(); });
  return type;
}

void PathSeeker::StartPath(const engine::Vector3& start, const engine::Vector3& end,
                           Completion done) {
  if (PathSearchHost* host = PathSearchHost::Active()) {
    host->StartPath(start, end, std::move(done));
  } else if (done) {
    // Runs before StartPath returns, so whatever the completion touches must be ready by then.
    done(PathResult::Failed(kNoHost));
  }
}

void PathSeeker::StartRandomPath(const engine::Vector3& start, float length, float spread,
                                 Completion done) {
  if (PathSearchHost* host = PathSearchHost::Active()) {
    host->StartRandomPath(start, length, spread, std::move(done));
  } else if (done) {
    done(PathResult::Failed(kNoHost));
  }
}

}  // namespace navigation
