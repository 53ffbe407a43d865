#include "ui/UiSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "core/settings/KToolTypes.h"
#include "platform/engine/core/TypeRegistry.h"
#include "resources/update/DownLoadHelperResetEnv.h"
#include "ui/components/Anim_FillAmount.h"
#include "ui/components/Anim_MarqueeText.h"
#include "ui/components/Anim_NBase.h"
#include "ui/components/Anim_NCameraZoom.h"
#include "ui/components/Anim_NColor.h"
#include "ui/components/Anim_NColorAll.h"
#include "ui/components/Anim_NColorNoOutline.h"
#include "ui/components/Anim_NFade.h"
#include "ui/components/Anim_NFadeAll.h"
#include "ui/components/Anim_NFadeCanvasGroup.h"
#include "ui/components/Anim_NGray.h"
#include "ui/components/Anim_NGrayWithText.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/Anim_NRect.h"
#include "ui/components/Anim_NRotate.h"
#include "ui/components/Anim_NScale.h"
#include "ui/components/Anim_NSway.h"
#include "ui/components/Anim_SpriteBright.h"
#include "ui/components/Anim_TargetModifier.h"
#include "ui/components/Anim_TextInput.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/BtnScale.h"
#include "ui/components/Create.h"
#include "ui/components/DynamicTextHelper.h"
#include "ui/components/DynmaicParamHandler.h"
#include "ui/components/ElementInfo.h"
#include "ui/components/GuideButtonDisable.h"
#include "ui/components/GuideObjectHidder.h"
#include "ui/components/HeroMasteryLoopPage.h"
#include "ui/components/HyperlinkText.h"
#include "ui/components/InitFontSize.h"
#include "ui/components/ItemContainer.h"
#include "ui/components/LoopScrollGrid.h"
#include "ui/components/MariaterlGray.h"
#include "ui/components/MarqueeHelper2.h"
#include "ui/components/NoContinueClickButton.h"
#include "ui/components/PageScrollView.h"
#include "ui/components/PrefabContainer.h"
#include "ui/components/PrefabUIContainer.h"
#include "ui/components/SelfStateChangeMonitor.h"
#include "ui/components/SripteInteractHelper.h"
#include "ui/components/StateActivatorComp.h"
#include "ui/components/StateChangeBaseComp.h"
#include "ui/components/StateGroupComp.h"
#include "ui/components/StateMaterialComp.h"
#include "ui/components/StateObjectComp.h"
#include "ui/components/StatePositionComp.h"
#include "ui/components/StateSpriteComp.h"
#include "ui/components/TextLanguage.h"
#include "ui/components/TextLanguageForSdf.h"
#include "ui/components/TextSetting.h"
#include "ui/components/TimeUpAnimPlayer.h"
#include "ui/components/UIAutoExpandSizer.h"
#include "ui/components/UIAutoExpandTarget.h"
#include "ui/components/UIDummyComp.h"
#include "ui/components/UIFollowObject.h"
#include "ui/components/UIFollowRevisable.h"
#include "ui/components/UIGridPuzzle.h"
#include "ui/components/UIHoldDownObject.h"
#include "ui/components/UIImageAgent.h"
#include "ui/components/UIImageFitBySprite.h"
#include "ui/components/UIImageHelper.h"
#include "ui/components/UIImageMultiPoints.h"
#include "ui/components/UILayoutOffset.h"
#include "ui/components/UIOpenPopAnim.h"
#include "ui/components/UIPopupController.h"
#include "ui/components/UIPopupLayout.h"
#include "ui/components/UIRectAutoSize.h"
#include "ui/components/UIScrollPageSwitch.h"
#include "ui/components/UISyncPostionComp.h"
#include "ui/components/UITextWithImage.h"
#include "ui/i18n/KEI18NHelper.h"
#include "ui/i18n/LanguageServices.h"
#include "ui/i18n/LanguageSetting.h"
#include "ui/layers/UISortOrderHelper.h"
#include "ui/layers/WindowLayerCtrl.h"
#include "ui/layers/WindowLayerGroup.h"
#include "ui/toolkit/UiToolkit.h"
#include "ui/window/DefaultWindowBridge.h"
#include "ui/window/DelayClickButton.h"
#include "ui/window/KEWinHandler.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/UIContainer.h"
#include "ui/window/UIController.h"
#include "ui/window/UILuaOutlet.h"
#include "ui/window/UIModule.h"
#include "ui/window/UIWindowAsset.h"
#include "ui/window/WindowFingerHandler.h"
#include "ui/window/WindowInteractHelper.h"
#include "ui/window/WindowLuaBridge.h"

namespace orvessa {

namespace {

// The bridges the configuration may name: the framework's default under the name the built-in
// configuration gives it, and the game's own.
void RegisterWindowBridgeTypes() {
  if (!KToolTypes::Find("Corvane.UI.WindowBridge")) {
    KToolTypes::Add(
        {"Corvane.UI.WindowBridge", [] { return std::make_unique<DefaultWindowBridge>(); }});
  }
  if (!KToolTypes::Find("WindowLuaBridge")) {
    KToolTypes::Add({"WindowLuaBridge", [] { return std::make_unique<WindowLuaBridge>(); }});
  }
}

// The environment reset re-opens the windows of the manager's table that have a controller.
std::vector<ResetEnvWindow> LoadedWindows() {
  std::vector<ResetEnvWindow> windows;
  for (const auto& [name, record] : UIModule::Instance()->UIWindows()) {
    if (UIController* controller = record->UIWindow.Get()) {
      windows.push_back({name, engine::Ref<engine::Component>(controller)});
    }
  }
  return windows;
}

}  // namespace

void RegisterUiSubsystem() {
  RegisterWindowBridgeTypes();
  // The interface language among the user settings.
  ProvideLanguageSetting();
  ResetEnvServices::Installed().windows = LoadedWindows;
  engine::TypeRegistry::Add(Anim_NBase::StaticType());
  engine::TypeRegistry::Add(Anim_NRotate::StaticType());
  engine::TypeRegistry::Add(Anim_NRect::StaticType());
  engine::TypeRegistry::Add(Anim_NScale::StaticType());
  engine::TypeRegistry::Add(Anim_NMove::StaticType());
  engine::TypeRegistry::Add(Anim_NColor::StaticType());
  engine::TypeRegistry::Add(Anim_NFade::StaticType());
  engine::TypeRegistry::Add(Anim_NColorAll::StaticType());
  engine::TypeRegistry::Add(Anim_NColorNoOutline::StaticType());
  engine::TypeRegistry::Add(Anim_NFadeAll::StaticType());
  engine::TypeRegistry::Add(Anim_NFadeCanvasGroup::StaticType());
  engine::TypeRegistry::Add(Anim_NSway::StaticType());
  engine::TypeRegistry::Add(Anim_SpriteBright::StaticType());
  engine::TypeRegistry::Add(Anim_FillAmount::StaticType());
  engine::TypeRegistry::Add(SelfStateChangeMonitor::StaticType());
  engine::TypeRegistry::Add(Anim_NCameraZoom::StaticType());
  engine::TypeRegistry::Add(Anim_MarqueeText::StaticType());
  engine::TypeRegistry::Add(Anim_TextInput::StaticType());
  engine::TypeRegistry::Add(Anim_Widget::StaticType());
  engine::TypeRegistry::Add(Anim_TargetModifier::StaticType());
  engine::TypeRegistry::Add(UIOpenPopAnim::StaticType());
  engine::TypeRegistry::Add(BtnScale::StaticType());
  engine::TypeRegistry::Add(StateChangeBaseComp::StaticType());
  engine::TypeRegistry::Add(PrefabUIContainer::StaticType());
  engine::TypeRegistry::Add(UIImageRepalcePrefab::StaticType());
  engine::TypeRegistry::Add(UIContainer::StaticType());
  engine::TypeRegistry::Add(UIWindowAsset::StaticType());
  engine::TypeRegistry::Add(UIController::StaticType());
  engine::TypeRegistry::Add(KEWinHandler::StaticType());
  engine::TypeRegistry::Add(UILuaOutlet::StaticType());
  engine::TypeRegistry::Add(LuaUIController::StaticType());
  engine::TypeRegistry::Add(WindowInteractHelper::StaticType());
  engine::TypeRegistry::Add(DynamicTextHelper::StaticType());
  engine::TypeRegistry::Add(TextLanguage::StaticType());
  engine::TypeRegistry::Add(TextLanguageForSdf::StaticType());
  engine::TypeRegistry::Add(TextSetting::StaticType());
  engine::TypeRegistry::Add(InitFontSize::StaticType());
  engine::TypeRegistry::Add(KEI18NHelper::StaticType());
  engine::TypeRegistry::Add(GuideObjectHidder::StaticType());
  engine::TypeRegistry::Add(GuideButtonDisable::StaticType());
  engine::TypeRegistry::Add(UIFollowRevisable::StaticType());
  engine::TypeRegistry::Add(UISyncPostionComp::StaticType());
  engine::TypeRegistry::Add(UIAutoExpandSizer::StaticType());
  engine::TypeRegistry::Add(UIAutoExpandTarget::StaticType());
  engine::TypeRegistry::Add(StateGroupComp::StaticType());
  engine::TypeRegistry::Add(StateObjectComp::StaticType());
  engine::TypeRegistry::Add(StateSpriteComp::StaticType());
  engine::TypeRegistry::Add(StateMaterialComp::StaticType());
  engine::TypeRegistry::Add(StatePositionComp::StaticType());
  engine::TypeRegistry::Add(UIDummyComp::StaticType());
  engine::TypeRegistry::Add(UIRectAutoSize::StaticType());
  engine::TypeRegistry::Add(WindowLayerGroup::StaticType());
  engine::TypeRegistry::Add(WindowLayerCtrl::StaticType());
  engine::TypeRegistry::Add(UISortOrderHelper::StaticType());
  engine::TypeRegistry::Add(UIFollowObject::StaticType());
  engine::TypeRegistry::Add(UIImageFitBySprite::StaticType());
  engine::TypeRegistry::Add(PrefabContainer::StaticType());
  engine::TypeRegistry::Add(HudContainer::StaticType());
  engine::TypeRegistry::Add(HeroShowContainer::StaticType());
  engine::TypeRegistry::Add(ItemContainer::StaticType());
  engine::TypeRegistry::Add(UIPopupController::StaticType());
  engine::TypeRegistry::Add(UIPopupLayout::StaticType());
  engine::TypeRegistry::Add(UIImageHelper::StaticType());
  engine::TypeRegistry::Add(UIImageAgent::StaticType());
  engine::TypeRegistry::Add(Anim_NGray::StaticType());
  engine::TypeRegistry::Add(Anim_NGrayWithText::StaticType());
  engine::TypeRegistry::Add(MariaterlGray::StaticType());
  engine::TypeRegistry::Add(UITextWithImage::StaticType());
  engine::TypeRegistry::Add(ElementInfo::StaticType());
  engine::TypeRegistry::Add(TimeUpAnimPlayer::StaticType());
  engine::TypeRegistry::Add(MarqueeHelper2::StaticType());
  engine::TypeRegistry::Add(LoopScrollGrid::StaticType());
  engine::TypeRegistry::Add(UIGridPuzzle::StaticType());
  engine::TypeRegistry::Add(PageScrollView::StaticType());
  engine::TypeRegistry::Add(DelayClickButton::StaticType());
  engine::TypeRegistry::Add(StateActivatorComp::StaticType());
  engine::TypeRegistry::Add(DynmaicParamHandler::StaticType());
  engine::TypeRegistry::Add(NoContinueClickButton::StaticType());
  engine::TypeRegistry::Add(UIHoldDownObject::StaticType());
  engine::TypeRegistry::Add(UIScrollPageSwitch::StaticType());
  engine::TypeRegistry::Add(HeroMasteryLoopPage::StaticType());
  engine::TypeRegistry::Add(HyperlinkText::StaticType());
  engine::TypeRegistry::Add(SripteInteractHelper::StaticType());
  engine::TypeRegistry::Add(WindowFingerHandler::StaticType());
  engine::TypeRegistry::Add(UILayoutOffset::StaticType());
  engine::TypeRegistry::Add(UIImageMultiPoints::StaticType());
  engine::TypeRegistry::Add(Create::StaticType());

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterAnim_NBase);
  bindings.Add(RegisterAnim_NRotate);
  bindings.Add(RegisterAnim_NRect);
  bindings.Add(RegisterAnim_NScale);
  bindings.Add(RegisterAnim_NMove);
  bindings.Add(RegisterAnim_NColor);
  bindings.Add(RegisterAnim_NFade);
  bindings.Add(RegisterAnim_NColorAll);
  bindings.Add(RegisterAnim_NColorNoOutline);
  bindings.Add(RegisterAnim_NFadeAll);
  bindings.Add(RegisterAnim_NFadeCanvasGroup);
  bindings.Add(RegisterAnim_NSway);
  bindings.Add(RegisterAnim_SpriteBright);
  bindings.Add(RegisterAnim_FillAmount);
  bindings.Add(RegisterSelfStateChangeMonitor);
  bindings.Add(RegisterAnim_NCameraZoom);
  bindings.Add(RegisterAnim_MarqueeText);
  bindings.Add(RegisterAnim_TextInput);
  bindings.Add(RegisterAnim_Widget);
  bindings.Add(RegisterAnim_TargetModifier);
  bindings.Add(RegisterUIOpenPopAnim);
  bindings.Add(RegisterBtnScale);
  bindings.Add(RegisterUILuaOutlet);
  bindings.Add(RegisterLuaUIController);
  bindings.Add(RegisterWindowInteractHelper);
  bindings.Add(RegisterUIContainer);
  bindings.Add(RegisterUIWindowAsset);
  bindings.Add(RegisterUIController);
  bindings.Add(RegisterUILoadState);
  bindings.Add(RegisterUIModule);
  bindings.Add(RegisterWindowBridges);
  bindings.Add(RegisterKEWinHandler);
  bindings.Add(RegisterStateChangeBaseComp);
  bindings.Add(RegisterPrefabUIContainer);
  bindings.Add(RegisterI18NModule);
  bindings.Add(RegisterDynamicTextHelper);
  bindings.Add(RegisterTextLanguage);
  bindings.Add(RegisterTextLanguageForSdf);
  bindings.Add(RegisterTextSetting);
  bindings.Add(RegisterInitFontSize);
  bindings.Add(RegisterKEI18NHelper);

  InstallLanguageServices();
  bindings.Add(RegisterGuideObjectHidder);
  bindings.Add(RegisterGuideButtonDisable);
  bindings.Add(RegisterUIFollowRevisable);
  bindings.Add(RegisterUISyncPostionComp);
  bindings.Add(RegisterUIAutoExpandSizer);
  bindings.Add(RegisterUIAutoExpandTarget);
  bindings.Add(RegisterStateGroupComp);
  bindings.Add(RegisterStateObjectComp);
  bindings.Add(RegisterStateSpriteComp);
  bindings.Add(RegisterStateMaterialComp);
  bindings.Add(RegisterStatePositionComp);
  bindings.Add(RegisterUIDummyComp);
  bindings.Add(RegisterUIRectAutoSize);
  bindings.Add(RegisterEngineLayerDef);
  bindings.Add(RegisterWindowLayerGroup);
  bindings.Add(RegisterWindowLayerCtrl);
  bindings.Add(RegisterUISortOrderHelper);
  bindings.Add(RegisterUIFollowObject);
  bindings.Add(RegisterUIImageFitBySprite);
  bindings.Add(RegisterPrefabContainer);
  bindings.Add(RegisterItemContainer);
  bindings.Add(RegisterUIPopupController);
  bindings.Add(RegisterUIPopupLayout);
  bindings.Add(RegisterUIImageHelper);
  bindings.Add(RegisterUIImageAgent);
  bindings.Add(RegisterAnim_NGray);
  bindings.Add(RegisterAnim_NGrayWithText);
  bindings.Add(RegisterMariaterlGray);
  bindings.Add(RegisterUITextWithImage);
  bindings.Add(RegisterElementInfo);
  bindings.Add(RegisterTimeUpAnimPlayer);
  bindings.Add(RegisterMarqueeHelper2);
  bindings.Add(RegisterLoopScrollGrid);
  bindings.Add(RegisterUIGridPuzzle);
  bindings.Add(RegisterPageScrollView);
  bindings.Add(RegisterDelayClickButton);
  bindings.Add(RegisterNoContinueClickButton);
  bindings.Add(RegisterUIHoldDownObject);
  bindings.Add(RegisterUIScrollPageSwitch);
  bindings.Add(RegisterHeroMasteryLoopPage);
  bindings.Add(RegisterHyperlinkText);
  bindings.Add(RegisterSripteInteractHelper);
  bindings.Add(RegisterWindowFingerHandler);
  bindings.Add(RegisterUILayoutOffset);
  bindings.Add(RegisterUIImageMultiPoints);
  bindings.Add(RegisterCreate);
  bindings.Add(RegisterStateActivatorComp);
  bindings.Add(RegisterDynmaicParamHandler);
  RegisterUiConfigKeys();
  RegisterUiCommands();
  bindings.Add(RegisterUiToolkit);
}

}  // namespace orvessa
