#pragma once

#include <cstdint>

namespace orvessa {

// The common interface sounds that the scripts map to sound configuration ids
// (SoundManager.InitCommonAudioType). Number counts the mapped kinds; None maps to nothing.
enum class EnumAudioCommonType : int32_t {
  None = -1,
  ClickButton = 0,
  ClickReturnAndCloseButton = 1,
  ClickItem = 2,
  ClickBubble = 3,
  PopPromptText = 4,
  ClickReceive = 5,
  SliderAddAndRe = 6,
  GetReceive = 7,
  BattleVictory = 8,
  BattleDefeated = 9,
  ClickCityBuild = 10,
  BuildFire = 11,
  PageTurning = 12,
  ResourceGather = 13,
  PopWindows = 14,
  CameraJump = 15,
  BeginBattle = 16,
  Number = 17,
};

}  // namespace orvessa
