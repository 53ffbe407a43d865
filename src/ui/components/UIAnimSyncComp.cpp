/*
 * Keeps a looping skeletal clip and a list of particle systems in step. Start and later enables
 * only raise needRefresh; the next tick turns it into one delayed Refresh, which restarts both
 * sides and listens for the end of each loop. The listener's id and its animation state are kept
 * as a pair so that disabling or refreshing again can remove it.
 */
#include "ui/components/UIAnimSyncComp.h"

#include <memory>

#include "core/lua/CWaitCo.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

// The clip of that name in the graphic's skeleton; null without data or clip.
const engine::skeletal::SkeletonAnimation* SyncClipOf(
    const engine::skeletal::SkeletonGraphic& graphic, const std::string& name) {
  const auto& data = graphic.GetSkeletonData();
  return data ? data->FindAnimation(name) : nullptr;
}

}  // namespace

const engine::TypeInfo& UIAnimSyncComp::StaticType() {
  static const engine::TypeInfo type = [] {
    using C = UIAnimSyncComp;
    engine::TypeInfo info("UIAnimSyncComp", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<C>(); });
    info.AddField(engine::MakeField("skeletonGraphic", &C::skeletonGraphic));
    info.AddField(engine::MakeField("clipName", &C::clipName));
    info.AddField(engine::MakeField("particleList", &C::particleList));
    info.AddField(engine::MakeField("enableResetParticleTime", &C::enableResetParticleTime));
    info.AddField(engine::MakeField("isInit", &C::isInit));
    info.AddField(engine::MakeField("needRefresh", &C::needRefresh));
    info.AddMessage("Refresh", &C::Refresh);
    return info;
  }();
  return type;
}

void UIAnimSyncComp::OnStart() {
  isInit = true;
  needRefresh = true;
}

void UIAnimSyncComp::OnEnable() {
  // The first enable comes before start, when isInit is still false; OnStart raises the flag for
  // that case.
  if (isInit) needRefresh = true;
}

void UIAnimSyncComp::OnTick() {
  if (!needRefresh) return;
  // Cleared before the wait begins, so the ticks during the wait do not queue further refreshes.
  needRefresh = false;
  const engine::Ref<UIAnimSyncComp> self(this);
  CWaitCo::NextFrameCallback(
      [self] {
        // The component may be destroyed during the wait, so the reference is checked again here.
        if (UIAnimSyncComp* sync = self.Get()) sync->Refresh();
      },
      1);
}

void UIAnimSyncComp::OnDisable() {
  DropAnimEnd();
}

void UIAnimSyncComp::DropAnimEnd() {
  engine::skeletal::SkeletonGraphic* graphic = skeletonGraphic.Get();
  if (!graphic || !SyncClipOf(*graphic, clipName)) return;
  if (animEnd_ != 0) {
    engine::skeletal::AnimationState* state = graphic->GetAnimationState();
    // Ids belong to the state that issued them; on another state the same number could name
    // someone else's listener.
    if (state && state == animEndState_) state->RemoveCompleteListener(animEnd_);
  }
  animEnd_ = 0;
  animEndState_ = nullptr;
}

void UIAnimSyncComp::Refresh() {
  if (engine::skeletal::SkeletonGraphic* graphic = skeletonGraphic.Get()) {
    if (!graphic->IsValid()) graphic->Initialize(false);
    // Done before adding the new listener, or each refresh would leave one more and loop ends
    // would be handled several times.
    DropAnimEnd();
    const engine::skeletal::SkeletonAnimation* clip = SyncClipOf(*graphic, clipName);
    engine::skeletal::AnimationState* state = graphic->GetAnimationState();
    if (clip && state) {
      graphic->SetSkeletonTime(0.0f);
      state->SetAnimation(0, *clip, true);
      // A step of zero time applies the first pose at once without advancing the clip.
      graphic->Update(0.0f);
      // The listener may outlive this component on a graphic elsewhere: it checks first.
      const engine::Ref<UIAnimSyncComp> self(this);
      animEnd_ =
          state->AddCompleteListener([self](const std::shared_ptr<engine::skeletal::TrackEntry>&) {
            if (UIAnimSyncComp* sync = self.Get()) sync->OnAnimEnd();
          });
      animEndState_ = state;
    }
  }
  for (const engine::Ref<engine::ParticleSystem>& particle : particleList) {
    if (engine::ParticleSystem* system = particle.Get()) {
      system->SetTime(0.0f);
      system->Play();
    }
  }
}

void UIAnimSyncComp::OnAnimEnd() {
  if (!enableResetParticleTime) return;
  for (const engine::Ref<engine::ParticleSystem>& particle : particleList) {
    // Only the time is moved; Refresh is what calls Play.
    if (engine::ParticleSystem* system = particle.Get()) system->SetTime(0.0f);
  }
}

}  // namespace orvessa
