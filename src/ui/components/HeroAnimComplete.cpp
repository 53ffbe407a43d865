#include "ui/components/HeroAnimComplete.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

void ShowPart(const engine::Ref<engine::ui::RectTransform>& part, bool on) {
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
  ShowPart(HeroDetail, false);
  ShowPart(btnRightClose, true);
}

void HeroAnimComplete::HeroStoryOutBegin() {
  ShowPart(HeroDetail, true);
}

void HeroAnimComplete::HeroStoryOutComplete() {
  ShowPart(HeroInfo, false);
  ShowPart(btnRightClose, false);
  ShowPart(HeroRankDetail, false);
}

void HeroAnimComplete::HeroExtensionIn() {
  ShowPart(HeroDetail, false);
  ShowPart(btnRightClose, false);
  ShowPart(HeroInfo, false);
  ShowPart(AttributesInfoDetail, true);
}

void HeroAnimComplete::HeroBtnShrinkBegin() {
  ShowPart(HeroInfo, true);
}

void HeroAnimComplete::HeroBtnShrinkComplete() {
  ShowPart(AttributesInfoDetail, false);
}

void HeroAnimComplete::BtnHeroStory() {
  ShowPart(HeroInfo, true);
}

void HeroAnimComplete::BtnRankDetail() {
  ShowPart(HeroRankDetail, true);
}

}  // namespace orvessa
