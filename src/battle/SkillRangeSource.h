#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Internal.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace orvessa {

// The range indicator's source object: loaded once from its template through the asset cache,
// kept inactive under the skill root as "skillrangesrcobj", and copied for every indicator.
// Requests made while the source is loading wait for that one load, so concurrent requests
// never load a second source and orphan the first. Main thread only.
class ORVESSA_INTERNAL SkillRangeSource {
 public:
  using CopyCallback = std::function<void(engine::SceneObject* copy)>;
  // The skill root as it is when the load arrives; none when it is not known.
  using RootLookup = std::function<engine::SceneObject*()>;

  SkillRangeSource();

  // A new copy of the source to `callback` (which may be empty): at once when the source is
  // loaded, else once the load of `path` that this request starts or joins has arrived. A load
  // that answers with nothing, or arrives before the skill root is known, logs
  // "Error: LoadSkillRangeObj Fail!" and drops every waiting request; the next request loads
  // again. A path that could leave the assets is refused the same way, after a warning.
  void GetCopy(const std::string& path, RootLookup root, CopyCallback callback);

  // The loaded source; none before it is loaded or once it was destroyed.
  engine::SceneObject* Source() const;

 private:
  struct State;
  static void Arrived(const std::shared_ptr<State>& state, const RootLookup& root,
                      engine::SceneObject* instance);

  // Shared with the load in flight, which must not outlive the owner's state.
  std::shared_ptr<State> state_;
};

}  // namespace orvessa
