/*
 * Switches the hero window's parts on and off in answer to named messages. The class keeps no
 * state of its own: what is visible lives in the parts' objects, so the result of a handler
 * depends on those that ran before it. The story and shrink sequences are split into begin and
 * complete steps, which undo what the matching "In" step did.
 */
#include "ui/components/HeroAnimComplete.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

// Skips an unset or vanished part, so the handlers need no checks of their own.
void ShowHeroPart(const engine::Ref<engine::ui::RectTransform>& part, bool on) {
  if (engine::ui::RectTransform* rect = part.Get()) rect->GetSceneObject()->SetActive(on);
}

}  // namespace

const engine::TypeInfo& HeroAnimComplete::StaticType() {
  static const engine::TypeInfo type = [] {
    using H = HeroAnimComplete;
    engine::TypeInfo info("HeroAnimComplete", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<H>(); });
    info.AddField(engine::MakeField("HeroDetail", &H::HeroDetail));
    info.AddField(engine::MakeField("HeroRankDetail", &H::HeroRankDetail));
    info.AddField(engine::MakeField("HeroInfo", &H::HeroInfo));
    info.AddField(engine::MakeField("btnRightClose", &H::btnRightClose));
    info.AddField(engine::MakeField("AttributesInfoDetail", &H::AttributesInfoDetail));
    // The handlers are registered under string names, so renaming a method alone does not change
    // the message name.
    info.AddMessage("HeroStoryIn", &H::HeroStoryIn);
    info.AddMessage("HeroStoryOutBegin", &H::HeroStoryOutBegin);
    info.AddMessage("HeroStoryOutComplete", &H::HeroStoryOutComplete);
    info.AddMessage("HeroExtensionIn", &H::HeroExtensionIn);
    info.AddMessage("HeroBtnShrinkBegin", &H::HeroBtnShrinkBegin);
    info.AddMessage("HeroBtnShrinkComplete", &H::HeroBtnShrinkComplete);
    info.AddMessage("BtnHeroStory", &H::BtnHeroStory);
    info.AddMessage("BtnRankDetail", &H::BtnRankDetail);
    return info;
  }();
  return type;
}

void HeroAnimComplete::HeroStoryIn() {
  ShowHeroPart(HeroDetail, false);
  ShowHeroPart(btnRightClose, true);
}

void HeroAnimComplete::HeroStoryOutBegin() {
  ShowHeroPart(HeroDetail, true);
}

void HeroAnimComplete::HeroStoryOutComplete() {
  ShowHeroPart(HeroInfo, false);
  ShowHeroPart(btnRightClose, false);
  ShowHeroPart(HeroRankDetail, false);
}

// Leaves HeroRankDetail as it is. HeroInfo returns with HeroBtnShrinkBegin, while HeroDetail
// returns only with HeroStoryOutBegin.
void HeroAnimComplete::HeroExtensionIn() {
  ShowHeroPart(HeroDetail, false);
  ShowHeroPart(btnRightClose, false);
  ShowHeroPart(HeroInfo, false);
  ShowHeroPart(AttributesInfoDetail, true);
}

void HeroAnimComplete::HeroBtnShrinkBegin() {
  ShowHeroPart(HeroInfo, true);
}

// Comes after HeroBtnShrinkBegin has brought HeroInfo back, so both parts are on while the shrink
// runs.
void HeroAnimComplete::HeroBtnShrinkComplete() {
  ShowHeroPart(AttributesInfoDetail, false);
}

void HeroAnimComplete::BtnHeroStory() {
  ShowHeroPart(HeroInfo, true);
}

void HeroAnimComplete::BtnRankDetail() {
  ShowHeroPart(HeroRankDetail, true);
}

}  // namespace orvessa
