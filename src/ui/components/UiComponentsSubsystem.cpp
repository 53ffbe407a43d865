/*
 * Makes the interface components known to the engine and to Lua from one function. It works in two
 * passes: the first hands the static type of each listed class to the engine's type registry, the
 * second queues the script binding functions on a shared list. Two closing steps install a
 * callback for language refreshes and register the debug command. The passes are written out by
 * hand and run mostly, but not fully, in the same order. A few classes appear in one pass under
 * another name or share a binding, so the lists can't be checked against each other by position
 * alone.
 */
#include "ui/components/UiComponentsSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/video/VideoTypes.h"
#include "resources/update/DownLoadHelperResetEnv.h"
#include "ui/components/AchieveRewardEffect.h"
#include "ui/components/AnimLeftToRight.h"
#include "ui/components/AnimMoveCoor.h"
#include "ui/components/Anim_FillAmount.h"
#include "ui/components/Anim_HighLight.h"
#include "ui/components/Anim_IconEffect.h"
#include "ui/components/Anim_IconEffectCurve.h"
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
#include "ui/components/Anim_NSwapImage.h"
#include "ui/components/Anim_NSway.h"
#include "ui/components/Anim_Path.h"
#include "ui/components/Anim_ResourceFlyEffect.h"
#include "ui/components/Anim_ScalePro.h"
#include "ui/components/Anim_SpriteBright.h"
#include "ui/components/Anim_TargetModifier.h"
#include "ui/components/Anim_TextInput.h"
#include "ui/components/Anim_TextInteger.h"
#include "ui/components/Anim_TextNumber.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/BattleAvatarBox.h"
#include "ui/components/BattleAvatarMove.h"
#include "ui/components/BtnScale.h"
#include "ui/components/CTweenWidget.h"
#include "ui/components/CUnit.h"
#include "ui/components/CWidget.h"
#include "ui/components/ClickButtonCount.h"
#include "ui/components/Create.h"
#include "ui/components/DropdownHelper.h"
#include "ui/components/DynamicEventEmitor.h"
#include "ui/components/DynamicTextHelper.h"
#include "ui/components/DynmaicParamHandler.h"
#include "ui/components/EffectContainer.h"
#include "ui/components/GuideButtonDisable.h"
#include "ui/components/GuideObjectHidder.h"
#include "ui/components/HeroAnimComplete.h"
#include "ui/components/HeroMasteryLoopPage.h"
#include "ui/components/HeroShowContainer.h"
#include "ui/components/HeroUIController.h"
#include "ui/components/HideSelfInPlay.h"
#include "ui/components/HudContainer.h"
#include "ui/components/HyperlinkText.h"
#include "ui/components/InfoObj.h"
#include "ui/components/InputTouchEventDetector.h"
#include "ui/components/IrregulaButton.h"
#include "ui/components/ItemContainer.h"
#include "ui/components/LoopScrollGrid.h"
#include "ui/components/MarchAnim.h"
#include "ui/components/MariaterlGray.h"
#include "ui/components/MarqueeHelper2.h"
#include "ui/components/NoContinueClickButton.h"
#include "ui/components/PageScrollView.h"
#include "ui/components/PrefabContainer.h"
#include "ui/components/PrefabContainerHelper.h"
#include "ui/components/PrefabUIContainer.h"
#include "ui/components/RectMask3D.h"
#include "ui/components/SelfActivatorComp.h"
#include "ui/components/SelfDelayDisplay.h"
#include "ui/components/SelfFadeInInit.h"
#include "ui/components/SelfFixRendQueue.h"
#include "ui/components/SelfMaterialDefine.h"
#include "ui/components/SelfMaterialModifier.h"
#include "ui/components/SelfOffsetInPlay.h"
#include "ui/components/SelfRotateComp.h"
#include "ui/components/SelfSortOrder.h"
#include "ui/components/SelfStateChangeMonitor.h"
#include "ui/components/SpriteAnimHelper.h"
#include "ui/components/SripteInteractHelper.h"
#include "ui/components/StateActivatorComp.h"
#include "ui/components/StateBehaviourComp.h"
#include "ui/components/StateChangeBaseComp.h"
#include "ui/components/StateColliderComp.h"
#include "ui/components/StateColorComp.h"
#include "ui/components/StateGroupComp.h"
#include "ui/components/StateMaterialComp.h"
#include "ui/components/StateObjectComp.h"
#include "ui/components/StatePositionComp.h"
#include "ui/components/StateSpriteComp.h"
#include "ui/components/StateTextColorComp.h"
#include "ui/components/TimeUpAnimPlayer.h"
#include "ui/components/TimerBehaviour.h"
#include "ui/components/TroopsBattleHUD.h"
#include "ui/components/TroopsHeadHUD.h"
#include "ui/components/TweenObject.h"
#include "ui/components/UIAnimSyncComp.h"
#include "ui/components/UIAutoExpandSizer.h"
#include "ui/components/UIAutoExpandTarget.h"
#include "ui/components/UIClickRaycast.h"
#include "ui/components/UICustomTextGradient.h"
#include "ui/components/UIDummyComp.h"
#include "ui/components/UIFingerHud.h"
#include "ui/components/UIFlipClockComp.h"
#include "ui/components/UIFollowObject.h"
#include "ui/components/UIFollowRevisable.h"
#include "ui/components/UIGridPuzzle.h"
#include "ui/components/UIHoldDownObject.h"
#include "ui/components/UIImageAgent.h"
#include "ui/components/UIImageBase.h"
#include "ui/components/UIImageContainer.h"
#include "ui/components/UIImageFitBySprite.h"
#include "ui/components/UIImageFlip.h"
#include "ui/components/UIImageHelper.h"
#include "ui/components/UIImageMeshBinder.h"
#include "ui/components/UIImageMultiPoints.h"
#include "ui/components/UIImagePrefab.h"
#include "ui/components/UIImageRepalcePrefab.h"
#include "ui/components/UILayoutOffset.h"
#include "ui/components/UIOpenPopAnim.h"
#include "ui/components/UIPointOutWidget.h"
#include "ui/components/UIPopupLayout.h"
#include "ui/components/UIPopupLayoutRoot.h"
#include "ui/components/UIRectAutoSize.h"
#include "ui/components/UIRenderTextureCtrl.h"
#include "ui/components/UIScrollPageSwitch.h"
#include "ui/components/UISelectableValidator.h"
#include "ui/components/UISheetFixer.h"
#include "ui/components/UISheetFixerOwner.h"
#include "ui/components/UISliderHelper.h"
#include "ui/components/UISliderSwitch.h"
#include "ui/components/UISwitchToggle.h"
#include "ui/components/UISyncActivator.h"
#include "ui/components/UISyncPostionComp.h"
#include "ui/components/UISyncSliderLine.h"
#include "ui/components/UITextWithImage.h"
#include "ui/components/UIToggleBounder.h"
#include "ui/components/UIToggleHelper.h"
#include "ui/components/UITouchPass.h"
#include "ui/components/UIVideoMonitor.h"
// The text and line helpers and the layout helpers.
#include "ui/components/DrawLineUseImage.h"
#include "ui/components/GuidePageLoop.h"
#include "ui/components/LineRendererHelper.h"
#include "ui/components/ManualGrid.h"
#include "ui/components/ScrollItemShowHelper.h"
#include "ui/components/TextLayoutHelper.h"
#include "ui/components/UIAutoHeightGrid.h"
#include "ui/components/UILayoutGroupActivator.h"
#include "ui/components/UIMTSButton.h"
#include "ui/components/UIMTSScroll.h"
#include "ui/components/UINestedScroll.h"
#include "ui/components/UINoRenderGraphic.h"
// The older ticker and the dragged panels.
#include "ui/components/DraggedController.h"
#include "ui/components/DraggedModelRotate.h"
#include "ui/components/DraggedPanel.h"
#include "ui/components/MarqueeHelper.h"
// The tutorial mask and guide.
#include "ui/components/GuideBuilding.h"
#include "ui/components/GuideGirl.h"
#include "ui/components/GuideMask.h"
#include "ui/components/GuideUI.h"
// Drag and drop.
#include "ui/components/DragItem.h"
#include "ui/components/DragRoot.h"
#include "ui/components/DropContainer.h"

namespace orvessa {

// A new component needs its header included above, a line in the type pass, a declaration of its
// binding function in UiComponentsSubsystem.h and a line in the binding pass. Leaving out either
// registration line still compiles, because nothing here compares the two lists. The last steps
// are plain calls with no result, so a caller learns nothing from this function about how the
// registrations went.
void RegisterUiComponentsSubsystem() {
  // StaticType is asked of the class itself, so this pass needs no component instance and no
  // scene. The first 24 entries, from Anim_NBase to PrefabUIContainer, stand in the same order as
  // the first 24 bindings; the 25th is the first to differ.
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
  // The AddMonitor command registered at the end of this function attaches this component to a
  // scene object, so its type is in the registry before the command exists.
  engine::TypeRegistry::Add(SelfStateChangeMonitor::StaticType());
  engine::TypeRegistry::Add(Anim_NCameraZoom::StaticType());
  engine::TypeRegistry::Add(Anim_MarqueeText::StaticType());
  engine::TypeRegistry::Add(Anim_TextInput::StaticType());
  engine::TypeRegistry::Add(Anim_Widget::StaticType());
  engine::TypeRegistry::Add(Anim_TargetModifier::StaticType());
  engine::TypeRegistry::Add(UIOpenPopAnim::StaticType());
  engine::TypeRegistry::Add(BtnScale::StaticType());
  // This entry stands ahead of the other state-indexed components in both passes. Keep it there
  // when moving lines, unless the registry and the Lua binder are known to accept the kinds in any
  // order.
  engine::TypeRegistry::Add(StateChangeBaseComp::StaticType());
  engine::TypeRegistry::Add(PrefabUIContainer::StaticType());
  // Here the passes part for the first time: entry 25 of the types is UIImageRepalcePrefab, while
  // entry 25 of the bindings is RegisterDynamicTextHelper. The binding for this class comes much
  // later, between those of UIImagePrefab and UIImageContainer.
  engine::TypeRegistry::Add(UIImageRepalcePrefab::StaticType());
  engine::TypeRegistry::Add(DynamicTextHelper::StaticType());
  engine::TypeRegistry::Add(GuideObjectHidder::StaticType());
  engine::TypeRegistry::Add(GuideButtonDisable::StaticType());
  engine::TypeRegistry::Add(UIFollowRevisable::StaticType());
  engine::TypeRegistry::Add(UISyncPostionComp::StaticType());
  engine::TypeRegistry::Add(UIAutoExpandSizer::StaticType());
  engine::TypeRegistry::Add(UIAutoExpandTarget::StaticType());
  // StateGroupComp and the four kinds after it are only part of the state-indexed set.
  // StateActivatorComp comes further down, and the behaviour, collider and two colour kinds follow
  // after Create.
  engine::TypeRegistry::Add(StateGroupComp::StaticType());
  engine::TypeRegistry::Add(StateObjectComp::StaticType());
  engine::TypeRegistry::Add(StateSpriteComp::StaticType());
  engine::TypeRegistry::Add(StateMaterialComp::StaticType());
  engine::TypeRegistry::Add(StatePositionComp::StaticType());
  engine::TypeRegistry::Add(UIDummyComp::StaticType());
  engine::TypeRegistry::Add(UIRectAutoSize::StaticType());
  engine::TypeRegistry::Add(UIFollowObject::StaticType());
  engine::TypeRegistry::Add(UIImageFitBySprite::StaticType());
  engine::TypeRegistry::Add(PrefabContainer::StaticType());
  // HudContainer and HeroShowContainer sit among the other containers here, but their bindings are
  // added after the one for UIVideoMonitor. In the binding pass RegisterItemContainer therefore
  // follows RegisterPrefabContainer directly.
  engine::TypeRegistry::Add(HudContainer::StaticType());
  engine::TypeRegistry::Add(HeroShowContainer::StaticType());
  engine::TypeRegistry::Add(ItemContainer::StaticType());
  engine::TypeRegistry::Add(EffectContainer::StaticType());
  engine::TypeRegistry::Add(UIPopupLayout::StaticType());
  engine::TypeRegistry::Add(UIImageHelper::StaticType());
  engine::TypeRegistry::Add(UIImageAgent::StaticType());
  // The two Anim_ gray classes and MariaterlGray are separate registrations, each with its own
  // binding, so a change to one of these lines leaves the other two in place.
  engine::TypeRegistry::Add(Anim_NGray::StaticType());
  engine::TypeRegistry::Add(Anim_NGrayWithText::StaticType());
  engine::TypeRegistry::Add(MariaterlGray::StaticType());
  engine::TypeRegistry::Add(UITextWithImage::StaticType());
  engine::TypeRegistry::Add(TimeUpAnimPlayer::StaticType());
  // MarqueeHelper2 doesn't replace MarqueeHelper in the registry. Both types are added, the other
  // one next to the dragged panels, and each has its own binding, so content using either class
  // keeps its type.
  engine::TypeRegistry::Add(MarqueeHelper2::StaticType());
  engine::TypeRegistry::Add(LoopScrollGrid::StaticType());
  engine::TypeRegistry::Add(UIGridPuzzle::StaticType());
  engine::TypeRegistry::Add(PageScrollView::StaticType());
  // StateActivatorComp and DynmaicParamHandler are bound later than this place suggests: their
  // bindings come right after RegisterCreate. From NoContinueClickButton to Create the two passes
  // run in step again.
  engine::TypeRegistry::Add(StateActivatorComp::StaticType());
  engine::TypeRegistry::Add(DynmaicParamHandler::StaticType());
  engine::TypeRegistry::Add(NoContinueClickButton::StaticType());
  engine::TypeRegistry::Add(UIHoldDownObject::StaticType());
  engine::TypeRegistry::Add(UIScrollPageSwitch::StaticType());
  engine::TypeRegistry::Add(HeroMasteryLoopPage::StaticType());
  engine::TypeRegistry::Add(HyperlinkText::StaticType());
  engine::TypeRegistry::Add(SripteInteractHelper::StaticType());
  engine::TypeRegistry::Add(UILayoutOffset::StaticType());
  engine::TypeRegistry::Add(UIImageMultiPoints::StaticType());
  // Create is the name of a component class here, not a call that builds something. The line reads
  // its static type just like the lines around it.
  engine::TypeRegistry::Add(Create::StaticType());
  // The further state-indexed kinds and the sheet images' fixer and its owner.
  engine::TypeRegistry::Add(StateBehaviourComp::StaticType());
  engine::TypeRegistry::Add(StateColliderComp::StaticType());
  engine::TypeRegistry::Add(StateColorComp::StaticType());
  engine::TypeRegistry::Add(StateTextColorComp::StaticType());
  // The owner is added before the fixer in both passes, so moving one of them should keep the pair
  // together.
  engine::TypeRegistry::Add(UISheetFixerOwner::StaticType());
  engine::TypeRegistry::Add(UISheetFixer::StaticType());
  // The video plug-in's player and display, and the monitor that plays a video with them.
  engine::video::RegisterVideoTypes();
  // The video call just above adds the plug-in's types on its own, so the player and display have
  // no Add lines in this function. The monitor is an interface component and needs its own line.
  // The binding pass has the same split, with RegisterVideoPlayerTypes followed by
  // RegisterUIVideoMonitor.
  engine::TypeRegistry::Add(UIVideoMonitor::StaticType());
  // In the binding pass the HudContainer and HeroShowContainer bindings come between the monitor
  // and this class. From PrefabContainerHelper on, the passes agree again except for
  // UIImageRepalcePrefab.
  engine::TypeRegistry::Add(HeroUIController::StaticType());
  engine::TypeRegistry::Add(PrefabContainerHelper::StaticType());
  // The interface template containers that lay out an instance or take its sprite, and the
  // image that picks one of its sprites.
  engine::TypeRegistry::Add(UIImagePrefab::StaticType());
  engine::TypeRegistry::Add(UIImageContainer::StaticType());
  engine::TypeRegistry::Add(UIPopupLayoutRoot::StaticType());
  engine::TypeRegistry::Add(UIPointOutWidget::StaticType());
  // From CUnit through Anim_HighLight the types and the bindings follow the same order, so an
  // entry in this stretch can be compared with its counterpart by its neighbours.
  engine::TypeRegistry::Add(CUnit::StaticType());
  engine::TypeRegistry::Add(TroopsBattleHUD::StaticType());
  engine::TypeRegistry::Add(TroopsHeadHUD::StaticType());
  engine::TypeRegistry::Add(BattleAvatarMove::StaticType());
  engine::TypeRegistry::Add(BattleAvatarBox::StaticType());
  engine::TypeRegistry::Add(MarchAnim::StaticType());
  engine::TypeRegistry::Add(InfoObj::StaticType());
  engine::TypeRegistry::Add(UIRenderTextureCtrl::StaticType());
  // CWidget, CTweenWidget and TweenObject are three registrations with three bindings. Registering
  // one of them does not cover the others.
  engine::TypeRegistry::Add(CWidget::StaticType());
  engine::TypeRegistry::Add(CTweenWidget::StaticType());
  engine::TypeRegistry::Add(TweenObject::StaticType());
  engine::TypeRegistry::Add(TimerBehaviour::StaticType());
  engine::TypeRegistry::Add(UIFlipClockComp::StaticType());
  engine::TypeRegistry::Add(UIAnimSyncComp::StaticType());
  engine::TypeRegistry::Add(HeroAnimComplete::StaticType());
  engine::TypeRegistry::Add(DynamicEventEmitor::StaticType());
  engine::TypeRegistry::Add(SelfActivatorComp::StaticType());
  engine::TypeRegistry::Add(SelfMaterialDefine::StaticType());
  engine::TypeRegistry::Add(SelfFadeInInit::StaticType());
  engine::TypeRegistry::Add(SelfDelayDisplay::StaticType());
  engine::TypeRegistry::Add(SelfFixRendQueue::StaticType());
  engine::TypeRegistry::Add(SelfSortOrder::StaticType());
  engine::TypeRegistry::Add(SelfOffsetInPlay::StaticType());
  engine::TypeRegistry::Add(SelfRotateComp::StaticType());
  engine::TypeRegistry::Add(SelfMaterialModifier::StaticType());
  engine::TypeRegistry::Add(HideSelfInPlay::StaticType());
  // Further Anim_ classes start here, far from the group at the top, and more follow among the
  // layout and effect entries. Search for a class by its full name before adding a line, since its
  // place in the list says little about whether it is already present.
  engine::TypeRegistry::Add(Anim_NSwapImage::StaticType());
  engine::TypeRegistry::Add(Anim_ScalePro::StaticType());
  engine::TypeRegistry::Add(Anim_Path::StaticType());
  engine::TypeRegistry::Add(Anim_TextInteger::StaticType());
  engine::TypeRegistry::Add(Anim_TextNumber::StaticType());
  engine::TypeRegistry::Add(Anim_HighLight::StaticType());
  // The text and line helpers and the layout helpers.
  engine::TypeRegistry::Add(LineRendererHelper::StaticType());
  engine::TypeRegistry::Add(TextLayoutHelper::StaticType());
  engine::TypeRegistry::Add(DrawLineUseImage::StaticType());
  engine::TypeRegistry::Add(UILayoutGroupActivator::StaticType());
  engine::TypeRegistry::Add(UINoRenderGraphic::StaticType());
  // UIImageBase precedes UIImageMeshBinder and UIImageFlip in both passes, and the same caution
  // about moving it applies as for StateChangeBaseComp.
  engine::TypeRegistry::Add(UIImageBase::StaticType());
  engine::TypeRegistry::Add(UIImageMeshBinder::StaticType());
  engine::TypeRegistry::Add(UIImageFlip::StaticType());
  engine::TypeRegistry::Add(UICustomTextGradient::StaticType());
  // The binding pass has one more entry after this class, RegisterRectUsageAttribute, which has no
  // type line in this function. The passes fall in step again at AchieveRewardEffect.
  engine::TypeRegistry::Add(RectMask3D::StaticType());
  engine::TypeRegistry::Add(AchieveRewardEffect::StaticType());
  engine::TypeRegistry::Add(Anim_IconEffectCurve::StaticType());
  engine::TypeRegistry::Add(Anim_IconEffect::StaticType());
  engine::TypeRegistry::Add(Anim_ResourceFlyEffect::StaticType());
  // AnimLeftToRight and AnimMoveCoor have no underscore after Anim, so a search for the Anim_
  // prefix misses them in both passes.
  engine::TypeRegistry::Add(AnimLeftToRight::StaticType());
  engine::TypeRegistry::Add(AnimMoveCoor::StaticType());
  engine::TypeRegistry::Add(SpriteAnimHelper::StaticType());
  // The older ticker and the dragged panels.
  engine::TypeRegistry::Add(MarqueeHelper::StaticType());
  engine::TypeRegistry::Add(DraggedController::StaticType());
  engine::TypeRegistry::Add(DraggedModelRotate::StaticType());
  engine::TypeRegistry::Add(DraggedPanel::StaticType());
  // GuideMask, GuideGirl and GuideBuilding each have a type line and a binding of the same name.
  // The fourth guide entry below doesn't follow that pattern.
  engine::TypeRegistry::Add(GuideMask::StaticType());
  engine::TypeRegistry::Add(GuideGirl::StaticType());
  engine::TypeRegistry::Add(GuideBuilding::StaticType());
  // MakeGuide is the name used for the type, but the binding pass has no RegisterMakeGuide. In the
  // matching place, between the bindings of GuideBuilding and InputTouchEventDetector, stands
  // RegisterGuideUI, and the included header is GuideUI.h. Search for both names when changing
  // this entry.
  engine::TypeRegistry::Add(MakeGuide::StaticType());
  // From here to UIMTSScroll each type has a binding of the same name, in the same order.
  engine::TypeRegistry::Add(InputTouchEventDetector::StaticType());
  engine::TypeRegistry::Add(UIFingerHud::StaticType());
  engine::TypeRegistry::Add(UITouchPass::StaticType());
  engine::TypeRegistry::Add(UIClickRaycast::StaticType());
  engine::TypeRegistry::Add(IrregulaButton::StaticType());
  engine::TypeRegistry::Add(ClickButtonCount::StaticType());
  engine::TypeRegistry::Add(ScrollItemShowHelper::StaticType());
  engine::TypeRegistry::Add(UINestedScroll::StaticType());
  engine::TypeRegistry::Add(GuidePageLoop::StaticType());
  engine::TypeRegistry::Add(UIAutoHeightGrid::StaticType());
  engine::TypeRegistry::Add(ManualGrid::StaticType());
  engine::TypeRegistry::Add(UIMTSButton::StaticType());
  engine::TypeRegistry::Add(UIMTSScroll::StaticType());
  // Drag and drop.
  engine::TypeRegistry::Add(DragRoot::StaticType());
  engine::TypeRegistry::Add(DragItem::StaticType());
  // DropContainer needs its own type line but has no binding function of its own. The header
  // describes the drag item's binding as covering the containers too, so the three drag and drop
  // types go with two bindings.
  engine::TypeRegistry::Add(DropContainer::StaticType());
  // Toggles, sliders and sync components.
  engine::TypeRegistry::Add(UISliderHelper::StaticType());
  engine::TypeRegistry::Add(UISliderSwitch::StaticType());
  engine::TypeRegistry::Add(UIToggleBounder::StaticType());
  engine::TypeRegistry::Add(UISyncSliderLine::StaticType());
  engine::TypeRegistry::Add(UISyncActivator::StaticType());
  engine::TypeRegistry::Add(UISelectableValidator::StaticType());
  engine::TypeRegistry::Add(DropdownHelper::StaticType());
  engine::TypeRegistry::Add(UISwitchToggle::StaticType());
  engine::TypeRegistry::Add(UIToggleHelper::StaticType());

  // Held by reference so that the additions reach the shared list; a copy would take them and be
  // lost when this function returns. Add receives function addresses, and none of the bindings is
  // run here: each needs a LuaState, and this function has none to give. They run when the Lua
  // host installs the list into a state.
  ScriptBindingList& bindings = ScriptBindingList::Shared();
  // Each entry is a free function that takes a LuaState by reference and returns nothing, as
  // declared in the header. Since the same function can be run for several states, a binding
  // should put its class into the state it is handed and not rely on running just once.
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
  bindings.Add(RegisterStateChangeBaseComp);
  bindings.Add(RegisterPrefabUIContainer);
  // RegisterDynamicTextHelper directly follows RegisterPrefabUIContainer because the binding for
  // UIImageRepalcePrefab is grouped with the image prefab containers further down.
  bindings.Add(RegisterDynamicTextHelper);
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
  bindings.Add(RegisterUIFollowObject);
  bindings.Add(RegisterUIImageFitBySprite);
  bindings.Add(RegisterPrefabContainer);
  // HudContainer and HeroShowContainer are not missing between this line and the one above; they
  // are bound after the video monitor.
  bindings.Add(RegisterItemContainer);
  bindings.Add(RegisterEffectContainer);
  bindings.Add(RegisterUIPopupLayout);
  bindings.Add(RegisterUIImageHelper);
  bindings.Add(RegisterUIImageAgent);
  bindings.Add(RegisterAnim_NGray);
  bindings.Add(RegisterAnim_NGrayWithText);
  bindings.Add(RegisterMariaterlGray);
  bindings.Add(RegisterUITextWithImage);
  bindings.Add(RegisterTimeUpAnimPlayer);
  bindings.Add(RegisterMarqueeHelper2);
  bindings.Add(RegisterLoopScrollGrid);
  bindings.Add(RegisterUIGridPuzzle);
  bindings.Add(RegisterPageScrollView);
  bindings.Add(RegisterNoContinueClickButton);
  bindings.Add(RegisterUIHoldDownObject);
  bindings.Add(RegisterUIScrollPageSwitch);
  bindings.Add(RegisterHeroMasteryLoopPage);
  bindings.Add(RegisterHyperlinkText);
  bindings.Add(RegisterSripteInteractHelper);
  bindings.Add(RegisterUILayoutOffset);
  bindings.Add(RegisterUIImageMultiPoints);
  bindings.Add(RegisterCreate);
  // These two bindings catch up with types that were added before NoContinueClickButton, and they
  // lead into the other state-indexed kinds.
  bindings.Add(RegisterStateActivatorComp);
  bindings.Add(RegisterDynmaicParamHandler);
  bindings.Add(RegisterStateBehaviourComp);
  bindings.Add(RegisterStateColliderComp);
  bindings.Add(RegisterStateColorComp);
  bindings.Add(RegisterStateTextColorComp);
  bindings.Add(RegisterUISheetFixerOwner);
  bindings.Add(RegisterUISheetFixer);
  // One function covers the player, the display and the plug-in's event, error and location
  // tables. It is queued ahead of the monitor, whose script interface includes a media player
  // event handler.
  bindings.Add(RegisterVideoPlayerTypes);
  bindings.Add(RegisterUIVideoMonitor);
  // HudContainer and HeroShowContainer are bound here, although their types were added with the
  // general containers in the first pass.
  bindings.Add(RegisterHudContainer);
  bindings.Add(RegisterHeroShowContainer);
  bindings.Add(RegisterHeroUIController);
  bindings.Add(RegisterPrefabContainerHelper);
  bindings.Add(RegisterUIImagePrefab);
  // This is the counterpart of the type line that follows PrefabUIContainer in the first pass.
  // Here it sits with the two other image containers, as in the header.
  bindings.Add(RegisterUIImageRepalcePrefab);
  bindings.Add(RegisterUIImageContainer);
  bindings.Add(RegisterUIPopupLayoutRoot);
  bindings.Add(RegisterUIPointOutWidget);
  bindings.Add(RegisterCUnit);
  bindings.Add(RegisterTroopsBattleHUD);
  bindings.Add(RegisterTroopsHeadHUD);
  bindings.Add(RegisterBattleAvatarMove);
  bindings.Add(RegisterBattleAvatarBox);
  bindings.Add(RegisterMarchAnim);
  bindings.Add(RegisterInfoObj);
  bindings.Add(RegisterUIRenderTextureCtrl);
  bindings.Add(RegisterCWidget);
  bindings.Add(RegisterCTweenWidget);
  bindings.Add(RegisterTweenObject);
  bindings.Add(RegisterTimerBehaviour);
  bindings.Add(RegisterUIFlipClockComp);
  bindings.Add(RegisterUIAnimSyncComp);
  bindings.Add(RegisterHeroAnimComplete);
  // Besides the component, this binding supplies the module-mask and operation tables, so dropping
  // it would take those from scripts as well as the class.
  bindings.Add(RegisterDynamicEventEmitor);
  // The component's action table comes with this binding and has no entry of its own.
  bindings.Add(RegisterSelfActivatorComp);
  bindings.Add(RegisterSelfMaterialDefine);
  bindings.Add(RegisterSelfFadeInInit);
  bindings.Add(RegisterSelfDelayDisplay);
  bindings.Add(RegisterSelfFixRendQueue);
  bindings.Add(RegisterSelfSortOrder);
  bindings.Add(RegisterSelfOffsetInPlay);
  bindings.Add(RegisterSelfRotateComp);
  bindings.Add(RegisterSelfMaterialModifier);
  bindings.Add(RegisterHideSelfInPlay);
  bindings.Add(RegisterAnim_NSwapImage);
  bindings.Add(RegisterAnim_ScalePro);
  bindings.Add(RegisterAnim_Path);
  bindings.Add(RegisterAnim_TextInteger);
  bindings.Add(RegisterAnim_TextNumber);
  bindings.Add(RegisterAnim_HighLight);
  bindings.Add(RegisterLineRendererHelper);
  bindings.Add(RegisterTextLayoutHelper);
  bindings.Add(RegisterDrawLineUseImage);
  bindings.Add(RegisterUILayoutGroupActivator);
  bindings.Add(RegisterUINoRenderGraphic);
  bindings.Add(RegisterUIImageBase);
  bindings.Add(RegisterUIImageMeshBinder);
  bindings.Add(RegisterUIImageFlip);
  bindings.Add(RegisterUICustomTextGradient);
  bindings.Add(RegisterRectMask3D);
  // The one binding in this stretch without a type line above. Don't take the missing type as a
  // sign that the entry is left over: scripts get it through this line alone in this function.
  bindings.Add(RegisterRectUsageAttribute);
  bindings.Add(RegisterAchieveRewardEffect);
  bindings.Add(RegisterAnim_IconEffectCurve);
  bindings.Add(RegisterAnim_IconEffect);
  bindings.Add(RegisterAnim_ResourceFlyEffect);
  bindings.Add(RegisterAnimLeftToRight);
  bindings.Add(RegisterAnimMoveCoor);
  bindings.Add(RegisterSpriteAnimHelper);
  // The older ticker and the dragged panels.
  bindings.Add(RegisterMarqueeHelper);
  bindings.Add(RegisterDraggedController);
  bindings.Add(RegisterDraggedModelRotate);
  bindings.Add(RegisterDraggedPanel);
  bindings.Add(RegisterGuideMask);
  bindings.Add(RegisterGuideGirl);
  bindings.Add(RegisterGuideBuilding);
  // Stands where the type pass has MakeGuide. The two lines belong to the same position in the
  // lists even though their names differ.
  bindings.Add(RegisterGuideUI);
  bindings.Add(RegisterInputTouchEventDetector);
  bindings.Add(RegisterUIFingerHud);
  bindings.Add(RegisterUITouchPass);
  bindings.Add(RegisterUIClickRaycast);
  bindings.Add(RegisterIrregulaButton);
  bindings.Add(RegisterClickButtonCount);
  bindings.Add(RegisterScrollItemShowHelper);
  bindings.Add(RegisterUINestedScroll);
  bindings.Add(RegisterGuidePageLoop);
  bindings.Add(RegisterUIAutoHeightGrid);
  bindings.Add(RegisterManualGrid);
  bindings.Add(RegisterUIMTSButton);
  bindings.Add(RegisterUIMTSScroll);
  // Drag and drop.
  bindings.Add(RegisterDragRoot);
  // Last of the drag and drop bindings. No RegisterDropContainer is declared in the header, so the
  // containers reach scripts through this entry.
  bindings.Add(RegisterDragItem);
  // Toggles, sliders and sync components.
  bindings.Add(RegisterUISliderHelper);
  // The nine bindings from RegisterUISliderHelper to RegisterUIToggleHelper match the last nine
  // types one for one and in the same order.
  bindings.Add(RegisterUISliderSwitch);
  bindings.Add(RegisterUIToggleBounder);
  bindings.Add(RegisterUISyncSliderLine);
  bindings.Add(RegisterUISyncActivator);
  bindings.Add(RegisterUISelectableValidator);
  bindings.Add(RegisterDropdownHelper);
  bindings.Add(RegisterUISwitchToggle);
  bindings.Add(RegisterUIToggleHelper);
  // After a hot update of the language texts the environment reset sends the start events of
  // the language emitters again.
  ResetEnvServices::Installed().refreshLanguageEmitters = RefreshI18NEmitterStarts;
  // The debug command goes in last, after the type and binding of the component it attaches.
  // Calling it from here means that whoever registers the subsystem gets the command too. The
  // language callback set just before is a plain assignment: it replaces what the slot held, and a
  // second run stores the same function again.
  RegisterUiComponentsCommands();
}

}  // namespace orvessa
