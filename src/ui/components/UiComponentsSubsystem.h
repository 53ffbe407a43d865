#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers the interface components (tweens and their groups, gray passes, timed players,
// template containers, state-indexed components, scroll grids and pages, followers, HUD
// helpers, the tutorial and touch components, the video monitor) in the engine's type
// registry, adds their script bindings to the list the Lua host installs in every state and
// registers their debug command. Registering again is harmless.
void RegisterUiComponentsSubsystem();

// One script binding per class, defined beside its class in <Class>_lua.cpp.
void RegisterAnim_Widget(lua::LuaState& state);
void RegisterAnim_TargetModifier(lua::LuaState& state);
void RegisterUIOpenPopAnim(lua::LuaState& state);
void RegisterBtnScale(lua::LuaState& state);
void RegisterAnim_NBase(lua::LuaState& state);
void RegisterAnim_NRotate(lua::LuaState& state);
void RegisterAnim_NRect(lua::LuaState& state);
void RegisterAnim_NScale(lua::LuaState& state);
void RegisterAnim_NMove(lua::LuaState& state);
void RegisterAnim_NColor(lua::LuaState& state);
void RegisterAnim_NFade(lua::LuaState& state);
void RegisterAnim_NColorAll(lua::LuaState& state);
void RegisterAnim_NColorNoOutline(lua::LuaState& state);
void RegisterAnim_NFadeAll(lua::LuaState& state);
void RegisterAnim_NFadeCanvasGroup(lua::LuaState& state);
void RegisterAnim_NSway(lua::LuaState& state);
void RegisterAnim_SpriteBright(lua::LuaState& state);
void RegisterAnim_FillAmount(lua::LuaState& state);
void RegisterSelfStateChangeMonitor(lua::LuaState& state);
void RegisterAnim_NCameraZoom(lua::LuaState& state);
void RegisterAnim_MarqueeText(lua::LuaState& state);
void RegisterAnim_TextInput(lua::LuaState& state);
void RegisterStateChangeBaseComp(lua::LuaState& state);
void RegisterPrefabUIContainer(lua::LuaState& state);
void RegisterDynamicTextHelper(lua::LuaState& state);
void RegisterGuideObjectHidder(lua::LuaState& state);
void RegisterGuideButtonDisable(lua::LuaState& state);
void RegisterUIFollowRevisable(lua::LuaState& state);
void RegisterUISyncPostionComp(lua::LuaState& state);
void RegisterUIAutoExpandSizer(lua::LuaState& state);
void RegisterUIAutoExpandTarget(lua::LuaState& state);
void RegisterStateGroupComp(lua::LuaState& state);
void RegisterStateObjectComp(lua::LuaState& state);
void RegisterStateSpriteComp(lua::LuaState& state);
void RegisterStateMaterialComp(lua::LuaState& state);
void RegisterStatePositionComp(lua::LuaState& state);
void RegisterUIDummyComp(lua::LuaState& state);
void RegisterStateActivatorComp(lua::LuaState& state);
void RegisterDynmaicParamHandler(lua::LuaState& state);
void RegisterUIRectAutoSize(lua::LuaState& state);
void RegisterUIFollowObject(lua::LuaState& state);
void RegisterUIImageFitBySprite(lua::LuaState& state);
void RegisterPrefabContainer(lua::LuaState& state);
void RegisterItemContainer(lua::LuaState& state);
void RegisterEffectContainer(lua::LuaState& state);
void RegisterUIPopupLayout(lua::LuaState& state);
void RegisterUIImageHelper(lua::LuaState& state);
void RegisterUIImageAgent(lua::LuaState& state);
void RegisterAnim_NGray(lua::LuaState& state);
void RegisterAnim_NGrayWithText(lua::LuaState& state);
void RegisterMariaterlGray(lua::LuaState& state);
void RegisterUITextWithImage(lua::LuaState& state);
void RegisterTimeUpAnimPlayer(lua::LuaState& state);
void RegisterMarqueeHelper2(lua::LuaState& state);
void RegisterLoopScrollGrid(lua::LuaState& state);
void RegisterUIGridPuzzle(lua::LuaState& state);
void RegisterPageScrollView(lua::LuaState& state);
void RegisterNoContinueClickButton(lua::LuaState& state);
void RegisterUIHoldDownObject(lua::LuaState& state);
void RegisterUIScrollPageSwitch(lua::LuaState& state);
void RegisterHeroMasteryLoopPage(lua::LuaState& state);
void RegisterHyperlinkText(lua::LuaState& state);
void RegisterSripteInteractHelper(lua::LuaState& state);
void RegisterUILayoutOffset(lua::LuaState& state);
void RegisterUIImageMultiPoints(lua::LuaState& state);
void RegisterCreate(lua::LuaState& state);
void RegisterUIVideoMonitor(lua::LuaState& state);
// The further state-indexed kinds and the sheet images' fixer and its owner.
void RegisterStateBehaviourComp(lua::LuaState& state);
void RegisterStateColliderComp(lua::LuaState& state);
void RegisterStateColorComp(lua::LuaState& state);
void RegisterStateTextColorComp(lua::LuaState& state);
void RegisterUISheetFixerOwner(lua::LuaState& state);
void RegisterUISheetFixer(lua::LuaState& state);
// The video plug-in's player and display, and its event, error and location tables.
void RegisterVideoPlayerTypes(lua::LuaState& state);
void RegisterHudContainer(lua::LuaState& state);
void RegisterHeroShowContainer(lua::LuaState& state);
void RegisterHeroUIController(lua::LuaState& state);
void RegisterPrefabContainerHelper(lua::LuaState& state);
// The interface template containers that lay out an instance or take its sprite, and the
// image that picks one of its sprites.
void RegisterUIImagePrefab(lua::LuaState& state);
void RegisterUIImageRepalcePrefab(lua::LuaState& state);
void RegisterUIImageContainer(lua::LuaState& state);
// The world-point followers' popup root and pointer widget.
void RegisterUIPopupLayoutRoot(lua::LuaState& state);
void RegisterUIPointOutWidget(lua::LuaState& state);
// The march and battle HUDs, the battle unit base and the widget tweens.
void RegisterCUnit(lua::LuaState& state);
void RegisterTroopsBattleHUD(lua::LuaState& state);
void RegisterTroopsHeadHUD(lua::LuaState& state);
void RegisterBattleAvatarMove(lua::LuaState& state);
void RegisterBattleAvatarBox(lua::LuaState& state);
void RegisterMarchAnim(lua::LuaState& state);
void RegisterInfoObj(lua::LuaState& state);
void RegisterUIRenderTextureCtrl(lua::LuaState& state);
void RegisterCWidget(lua::LuaState& state);
void RegisterCTweenWidget(lua::LuaState& state);
void RegisterTweenObject(lua::LuaState& state);
void RegisterTimerBehaviour(lua::LuaState& state);
void RegisterUIFlipClockComp(lua::LuaState& state);
void RegisterUIAnimSyncComp(lua::LuaState& state);
void RegisterHeroAnimComplete(lua::LuaState& state);
// The emitter and its module-mask and operation tables.
void RegisterDynamicEventEmitor(lua::LuaState& state);
// The component and its action table.
void RegisterSelfActivatorComp(lua::LuaState& state);
void RegisterSelfMaterialDefine(lua::LuaState& state);
void RegisterSelfFadeInInit(lua::LuaState& state);
void RegisterSelfDelayDisplay(lua::LuaState& state);
void RegisterSelfFixRendQueue(lua::LuaState& state);
void RegisterSelfSortOrder(lua::LuaState& state);
void RegisterSelfOffsetInPlay(lua::LuaState& state);
void RegisterSelfRotateComp(lua::LuaState& state);
void RegisterSelfMaterialModifier(lua::LuaState& state);
void RegisterHideSelfInPlay(lua::LuaState& state);
void RegisterAnim_NSwapImage(lua::LuaState& state);
void RegisterAnim_ScalePro(lua::LuaState& state);
void RegisterAnim_Path(lua::LuaState& state);
void RegisterAnim_TextInteger(lua::LuaState& state);
void RegisterAnim_TextNumber(lua::LuaState& state);
void RegisterAnim_HighLight(lua::LuaState& state);
void RegisterLineRendererHelper(lua::LuaState& state);
void RegisterTextLayoutHelper(lua::LuaState& state);
void RegisterDrawLineUseImage(lua::LuaState& state);
void RegisterUILayoutGroupActivator(lua::LuaState& state);
void RegisterUINoRenderGraphic(lua::LuaState& state);
void RegisterUIImageBase(lua::LuaState& state);
void RegisterUIImageMeshBinder(lua::LuaState& state);
void RegisterUIImageFlip(lua::LuaState& state);
void RegisterUICustomTextGradient(lua::LuaState& state);
void RegisterRectMask3D(lua::LuaState& state);
void RegisterRectUsageAttribute(lua::LuaState& state);
void RegisterAchieveRewardEffect(lua::LuaState& state);
void RegisterAnim_IconEffectCurve(lua::LuaState& state);
void RegisterAnim_IconEffect(lua::LuaState& state);
void RegisterAnim_ResourceFlyEffect(lua::LuaState& state);
void RegisterAnimLeftToRight(lua::LuaState& state);
void RegisterAnimMoveCoor(lua::LuaState& state);
void RegisterSpriteAnimHelper(lua::LuaState& state);
// The older ticker and the dragged panels.
void RegisterMarqueeHelper(lua::LuaState& state);
void RegisterDraggedController(lua::LuaState& state);
void RegisterDraggedModelRotate(lua::LuaState& state);
void RegisterDraggedPanel(lua::LuaState& state);
void RegisterGuideMask(lua::LuaState& state);
void RegisterGuideGirl(lua::LuaState& state);
void RegisterGuideBuilding(lua::LuaState& state);
void RegisterGuideUI(lua::LuaState& state);
void RegisterInputTouchEventDetector(lua::LuaState& state);
void RegisterUIFingerHud(lua::LuaState& state);
void RegisterUITouchPass(lua::LuaState& state);
void RegisterUIClickRaycast(lua::LuaState& state);
void RegisterIrregulaButton(lua::LuaState& state);
void RegisterClickButtonCount(lua::LuaState& state);
void RegisterScrollItemShowHelper(lua::LuaState& state);
void RegisterUINestedScroll(lua::LuaState& state);
void RegisterGuidePageLoop(lua::LuaState& state);
void RegisterUIAutoHeightGrid(lua::LuaState& state);
void RegisterManualGrid(lua::LuaState& state);
void RegisterUIMTSButton(lua::LuaState& state);
void RegisterUIMTSScroll(lua::LuaState& state);
// Drag and drop: the root with its handlers; the items with the containers.
void RegisterDragRoot(lua::LuaState& state);
void RegisterDragItem(lua::LuaState& state);
// Toggles, sliders and sync components.
void RegisterUISliderHelper(lua::LuaState& state);
void RegisterUISliderSwitch(lua::LuaState& state);
void RegisterUIToggleBounder(lua::LuaState& state);
void RegisterUISyncSliderLine(lua::LuaState& state);
void RegisterUISyncActivator(lua::LuaState& state);
void RegisterUISelectableValidator(lua::LuaState& state);
void RegisterDropdownHelper(lua::LuaState& state);
void RegisterUISwitchToggle(lua::LuaState& state);
void RegisterUIToggleHelper(lua::LuaState& state);

// The commands (UiComponentsCommands.cpp) that set the interface components' services.
void RegisterUiComponentsCommands();

}  // namespace orvessa
