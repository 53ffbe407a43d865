#pragma once

namespace orvessa {

// The play mode of the entry; Official is the production flow.
enum class GameMode : int {
  SimplePlay = 0,
  FullPlay = 1,
  BattleDemo = 2,
  UIDemo = 3,
  GuideDemo = 4,
  Official = 5,
};

}  // namespace orvessa
