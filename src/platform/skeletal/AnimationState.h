#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/skeletal/SkeletonData.h"
#include "platform/skeletal/TrackEntry.h"

namespace engine::skeletal {

// The tracks of a skeleton, each holding the entry it plays, and the multicast completion
// event. When completion is reported (docs/skeletal.md):
// - an update reports it for an entry when its step carries the entry's track time onto or
//   past the animation's length (end minus start) from below it: a non-looping entry so
//   completes once (again only after its time is moved back below the length), a looping entry
//   each time the time reaches another whole multiple of the length (once per update however
//   many it passes);
// - an entry whose length is 0 or less completes on its first update with a step above 0
//   (non-looping) or on every such update (looping);
// - moving the track time directly, a step of 0, clearing and replacing entries report
//   nothing.
// Listeners run in the order they were added, over the list as it stood when the event began:
// one added while the event runs waits for the next event. A listener may set or clear tracks.
class AnimationState {
 public:
  using CompleteListener = std::function<void(const std::shared_ptr<TrackEntry>&)>;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

  const SkeletonData* GetData() const { return data_.get(); }

  // Sets the animation on the track (replacing what it played), its clock at 0. A negative
  // track is refused: null.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, const SkeletonAnimation& animation,
                                           bool loop);
  // The entry the track plays; null for none.
  std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
  void ClearTracks() { tracks_.clear(); }
  // Whether any track plays an entry.
  bool HasEntries() const;
  void ClearTrack(int trackIndex);

  // Advances every entry by `delta` seconds and reports the completions that step reaches.
  void Update(float delta);

  // Adds a listener of the completion event; the number returned removes it.
  int AddCompleteListener(CompleteListener listener);
  void RemoveCompleteListener(int id);
  int CompleteListenerCount() const { return static_cast<int>(listeners_.size()); }

 private:
  void ReportComplete(const std::shared_ptr<TrackEntry>& entry);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  std::vector<std::pair<int, std::shared_ptr<CompleteListener>>> listeners_;
  int nextListenerId_ = 1;
};

}  // namespace engine::skeletal
