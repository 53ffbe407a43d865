/*
 * Opens the hero window's switches to Lua. The five part references are bound as fields, so a
 * script can fill them in, and the handlers are bound under the same names that StaticType
 * registers as messages.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/HeroAnimComplete.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterHeroAnimComplete(lua::LuaState& state) {
  using H = HeroAnimComplete;
  // Kept in a named variable because BindField takes the binder as an argument, while New and the
  // methods are chained on it afterwards.
  lua::ClassBinder<H> binder(state, "HeroAnimComplete");
  BindField(binder, "HeroDetail", &H::HeroDetail);
  BindField(binder, "HeroRankDetail", &H::HeroRankDetail);
  BindField(binder, "HeroInfo", &H::HeroInfo);
  BindField(binder, "btnRightClose", &H::btnRightClose);
  BindField(binder, "AttributesInfoDetail", &H::AttributesInfoDetail);
  binder.Static("New", lua::ComponentConstructor<H>())
      .Method("HeroStoryIn", &H::HeroStoryIn)
      .Method("HeroStoryOutBegin", &H::HeroStoryOutBegin)
      .Method("HeroStoryOutComplete", &H::HeroStoryOutComplete)
      .Method("HeroExtensionIn", &H::HeroExtensionIn)
      .Method("HeroBtnShrinkBegin", &H::HeroBtnShrinkBegin)
      .Method("HeroBtnShrinkComplete", &H::HeroBtnShrinkComplete)
      .Method("BtnHeroStory", &H::BtnHeroStory)
      .Method("BtnRankDetail", &H::BtnRankDetail);
}

}  // namespace orvessa
