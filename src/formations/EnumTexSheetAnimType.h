#pragma once

namespace orvessa {

// The animation kinds of a sprite-sheet unit, and their count.
enum class EnumTexSheetAnimType { Idle = 0, Walk = 1, Attack = 2, Dead = 3, TypeNum = 4 };

}  // namespace orvessa
