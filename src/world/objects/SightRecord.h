#pragma once

#include <cstdint>

#include "core/Internal.h"
#include "world/World.h"

namespace orvessa {

class ProceduralBase;

// What the world's sight walk reads of a streamed object, copied into a dense table beside the
// objects. On every view change the walk re-tests each member of the visible groups, and most
// of them stay out of sight with nothing to do: reading a few packed bytes instead of the
// object (a separate heap block of several hundred bytes) lets the walk pass those members
// without touching them. The object owns its record and keeps it in step wherever it writes a
// field the record copies (its position setters, its sight setters, an element's destroy
// deadline). Main thread only.
struct ORVESSA_INTERNAL SightRecord {
  // Which sight hooks the object's class runs. The walk decides a member's step from the record
  // only for the classes whose ChangeInSight and IsNeedGenerate it knows; any other class runs
  // its own hooks on every walk.
  enum class Hooks : uint8_t {
    // Unknown hooks: the object is always asked.
    Own,
    // The base's ChangeInSight (store the flag) and IsNeedGenerate.
    Base,
    // The element's ChangeInSight (with its out-of-sight destroy) and the base's
    // IsNeedGenerate.
    Element,
  };
  // The bits of `state`: the hooks, the two sight flags and two facts about the other fields
  // in one byte, so that the walk tells the common cases apart with one comparison.
  static constexpr uint8_t kBaseHooks = 1;
  static constexpr uint8_t kElementHooks = 2;
  static constexpr uint8_t kInSight = 4;
  static constexpr uint8_t kAlwasyInSight = 8;
  // `border` is not 0.
  static constexpr uint8_t kBorder = 16;
  // `destroyTime` is 0: no deadline runs.
  static constexpr uint8_t kNoDeadline = 32;
  // The bits that name the hooks and the sight flags.
  static constexpr uint8_t kSightBits = kBaseHooks | kElementHooks | kInSight | kAlwasyInSight;

  // The world position's x and z (_worldPosition).
  float x = 0.0f;
  float z = 0.0f;
  // The margin around the camera test rectangle (_sightBorderSize); set through SetBorder.
  float border = 0.0f;
  // An element's destroy deadline (_destroyTime), 0 for other objects; set through
  // SetDestroyTime.
  float destroyTime = 0.0f;
  // The ground tile of the position (_tile).
  TileXZ tile;
  // The hooks, the last camera-rectangle test (_inSight), the always-in-sight flag
  // (_alwasyinSight), kBorder and kNoDeadline.
  uint8_t state = kInSight | kNoDeadline;

  bool InSight() const { return (state & kInSight) != 0; }
  bool AlwasyInSight() const { return (state & kAlwasyInSight) != 0; }
  void SetInSight(bool value) { SetBit(kInSight, value); }
  void SetAlwasyInSight(bool value) { SetBit(kAlwasyInSight, value); }
  void SetBorder(float value) {
    border = value;
    SetBit(kBorder, value != 0.0f);
  }
  void SetDestroyTime(float value) {
    destroyTime = value;
    SetBit(kNoDeadline, value == 0.0f);
  }
  void SetHooks(Hooks hooks) {
    state = static_cast<uint8_t>((state & ~(kBaseHooks | kElementHooks)) |
                                 (hooks == Hooks::Base      ? kBaseHooks
                                  : hooks == Hooks::Element ? kElementHooks
                                                            : 0));
  }

  // The hooks of `object`'s class (its dynamic type): Base or Element only for the exact
  // classes known to run those hooks, Own for every other class, derived ones included.
  static Hooks HooksOf(const ProceduralBase& object);

 private:
  void SetBit(uint8_t bit, bool value) {
    state = static_cast<uint8_t>(value ? state | bit : state & ~bit);
  }
};

// The dense table of the records: fixed blocks that never move, so a record's address stays
// valid for its object's life, with freed records reused first.
class ORVESSA_INTERNAL SightRecordTable {
 public:
  // A fresh record (default values).
  static SightRecord* Take();
  // Gives `record` back for reuse.
  static void Give(SightRecord* record);
};

}  // namespace orvessa
