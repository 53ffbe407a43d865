#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

// The panel switches of the hero window, wired to its animations' events and buttons: each
// operation shows and hides some of the window's five parts. A part left unset is skipped.
class HeroAnimComplete : public engine::Behaviour {
  ENGINE_COMPONENT(HeroAnimComplete)

 public:
  engine::Ref<engine::ui::RectTransform> HeroDetail;
  engine::Ref<engine::ui::RectTransform> HeroRankDetail;
  engine::Ref<engine::ui::RectTransform> HeroInfo;
  engine::Ref<engine::ui::RectTransform> btnRightClose;
  engine::Ref<engine::ui::RectTransform> AttributesInfoDetail;

  // HeroDetail off, btnRightClose on.
  void HeroStoryIn();
  // HeroDetail on.
  void HeroStoryOutBegin();
  // HeroInfo, btnRightClose and HeroRankDetail off.
  void HeroStoryOutComplete();
  // HeroDetail, btnRightClose and HeroInfo off, AttributesInfoDetail on.
  void HeroExtensionIn();
  // HeroInfo on.
  void HeroBtnShrinkBegin();
  // AttributesInfoDetail off.
  void HeroBtnShrinkComplete();
  // HeroInfo on.
  void BtnHeroStory();
  // HeroRankDetail on.
  void BtnRankDetail();
};

}  // namespace orvessa
