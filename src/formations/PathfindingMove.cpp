/*
 * Runs path searches for the manager through the PathSeeker on the same scene object and hands the
 * resulting points to a receiver. Single searches share one callback slot and a ticket counter, so
 * that only the newest one reports. A multiple run keeps separate state and works as a chain: each
 * good result is stored and starts the next search, until enough paths are collected or the run is
 * cut short.
 */
#include "formations/PathfindingMove.h"

#include <memory>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/navigation/PathSeeker.h"

namespace orvessa {

namespace {

void WarnFailure(const navigation::PathResult& p) {
  engine::Debug::LogWarning("find path error:" + p.errorText);
}

}  // namespace

const engine::TypeInfo& PathfindingMove::StaticType() {
  static const engine::TypeInfo type("PathfindingMove", &navigation::PathAgent::StaticType(),
                                     [] { return std::make_unique<PathfindingMove>(); });
  return type;
}

engine::Vector3 PathfindingMove::FeetPosition() const {
  return GetTransform()->Position();
}

void PathfindingMove::OnWake() {
  // The agent only searches when asked; it never walks.
  canSearch = false;
  canMove = false;
}

void PathfindingMove::OnStart() {
  navigation::PathAgent::OnStart();
  seeker_ = engine::Ref<navigation::PathSeeker>(GetComponent<navigation::PathSeeker>());
}

navigation::PathSeeker* PathfindingMove::Seeker() {
  // Asked before the first start (the graph loaded and queried in one frame): look it up now.
  if (!seeker_) {
    seeker_ = engine::Ref<navigation::PathSeeker>(GetComponent<navigation::PathSeeker>());
  }
  return seeker_.Get();
}

void PathfindingMove::StartSingle(
    const std::function<void(navigation::PathSeeker&,
                             std::function<void(const navigation::PathResult&)>)>& start) {
  // Taking a ticket makes any single search still in flight stale: if search 4 finishes after
  // search 5 began, it finds 5 stored and its result is dropped.
  const uint64_t ticket = ++singleTicket_;
  navigation::PathSeeker* seeker = Seeker();
  if (!seeker) {
    // The failure goes through the normal result handler, so the waiting callback is released here
    // too.
    OnPathDelegate(navigation::PathResult::Failed("no seeker on " + GetName()));
    return;
  }
  const engine::Ref<PathfindingMove> self(this);
  // The result can arrive after this component is gone, so the captured reference is tested before
  // the ticket is read.
  start(*seeker, [self, ticket](const navigation::PathResult& p) {
    if (self && self->singleTicket_ == ticket) self->OnPathDelegate(p);
  });
}

void PathfindingMove::GetPreviewPath(const engine::Vector3& wsp, const engine::Vector3& wep,
                                     PathCallback pathCallback) {
  // Set before the search starts, because a missing seeker reports at once. An earlier receiver
  // still waiting is discarded without being called.
  callback = std::move(pathCallback);
  StartSingle([wsp, wep](navigation::PathSeeker& seeker, auto done) {
    seeker.StartPath(wsp, wep, std::move(done));
  });
}

void PathfindingMove::GetRandomPath(const engine::Vector3& wsp, int32_t searchLength,
                                    int32_t spread, PathCallback pathCallback) {
  callback = std::move(pathCallback);
  StartSingle([wsp, searchLength, spread](navigation::PathSeeker& seeker, auto done) {
    seeker.StartRandomPath(wsp, static_cast<float>(searchLength), static_cast<float>(spread),
                           std::move(done));
  });
}

void PathfindingMove::OnClickMap(const engine::Vector3& point) {
  const engine::Vector3 from = FeetPosition();
  StartSingle([from, point](navigation::PathSeeker& seeker, auto done) {
    seeker.StartPath(from, point, std::move(done));
  });
}

void PathfindingMove::OnPathDelegate(const navigation::PathResult& p) {
  if (p.error) {
    // The search is over: its receiver is let go too, so a later tap never reaches it.
    callback = nullptr;
    WarnFailure(p);
    return;
  }
  // Cleared before the call, so that a receiver may start the next search.
  PathCallback receiver = std::move(callback);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  callback = nullptr;
  if (receiver) receiver(p.points);
}

void PathfindingMove::GetRandomPathMultiple(const engine::Vector3& wsp, int32_t searchLength,
                                            int32_t spread, int32_t multipleCount,
                                            PathsCallback action) {
  // A set `mp_` marks an open run. A request made meanwhile is dropped along with its action.
  if (mp_) return;
  mp_ = MultipleParams{wsp, searchLength, spread, multipleCount, std::move(action)};
  mpList_.clear();
  maxCount_ = kMaxResultsPerRun;
  currCount_ = 0;
  StartNextOfRun();
}

void PathfindingMove::StartNextOfRun() {
  navigation::PathSeeker* seeker = Seeker();
  if (!seeker) {
    // Reporting through the run's handler closes the run; otherwise `mp_` would stay set and block
    // later requests.
    OnPathDelegateMultiple(navigation::PathResult::Failed("no seeker on " + GetName()));
    return;
  }
  const engine::Ref<PathfindingMove> self(this);
  seeker->StartRandomPath(mp_->wsp, static_cast<float>(mp_->searchLength),
                          static_cast<float>(mp_->spread), [self](const navigation::PathResult& p) {
                            if (self) self->OnPathDelegateMultiple(p);
                          });
}

void PathfindingMove::OnPathDelegateMultiple(const navigation::PathResult& p) {
  // A result that arrives when no run is open is ignored; the code below relies on `mp_` being
  // set.
  if (!mp_) return;
  ++currCount_;
  // The count already includes this result and is tested before the path is stored. With a limit
  // of 30 the thirtieth result ends the run unreported, so a report holds at most 29 paths.
  if (currCount_ >= maxCount_) {
    EndRun();
    return;
  }
  if (p.error) {
    WarnFailure(p);
    EndRun();
    return;
  }
  mpList_.push_back(p.points);
  // Counts down the paths still wanted: from 3, the first two results leave 2 and 1 and start
  // another search, and the third leaves 0 and reports.
  --mp_->multipleCount;
  if (mp_->multipleCount > 0) {
    StartNextOfRun();
    return;
  }
  // The run is over before the action hears it, so that the action may open the next one.
  const PathsCallback action = std::move(mp_->action);
  // Action and paths move into locals because EndRun destroys the originals.
  const std::vector<std::vector<engine::Vector3>> paths = std::move(mpList_);
  EndRun();
  if (action) action(paths);
}

// `maxCount_` needs no reset, since each new run sets it.
void PathfindingMove::EndRun() {
  mp_.reset();
  mpList_.clear();
  currCount_ = 0;
}

// Nothing to do here: results arrive through the callbacks given to the seeker.
void PathfindingMove::OnPathComplete(const navigation::PathResult& /*p*/) {}

}  // namespace orvessa
