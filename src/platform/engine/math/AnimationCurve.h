#pragma once

#include <vector>

namespace engine {

// One key of a curve: the value at a time, with the slopes on either side of it. An infinite
// tangent makes the segment it touches a step: the curve holds the earlier key's value.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  Keyframe() = default;
  Keyframe(float keyTime, float keyValue) : time(keyTime), value(keyValue) {}
  Keyframe(float keyTime, float keyValue, float in, float out)
      : time(keyTime), value(keyValue), inTangent(in), outTangent(out) {}

  bool operator==(const Keyframe&) const = default;
};

// What a curve answers before its first key and after its last one.
enum class WrapMode {
  // The end key's value (the same as ClampForever).
  Once = 1,
  // The keys repeat, each repetition starting again at the first key.
  Loop = 2,
  // The keys run forth and back.
  PingPong = 4,
  Default = 0,
  // The end key's value.
  ClampForever = 8,
  Clamp = 1,
};

// A keyframed curve: keys kept sorted by time, cubic Hermite segments between neighbours (the
// earlier key's out-tangent and the later key's in-tangent), and a wrap mode on each side.
// Without keys the curve answers 0; with one key, that key's value.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  float Evaluate(float time) const;

  // Adds a key and gives its index; -1 (and no change) when a key already sits at that time.
  int AddKey(float time, float value);
  int AddKey(const Keyframe& key);
  // Replaces the key at `index` (its time may move it) and gives its new index; -1 for an
  // index out of range, or when another key sits at the new time (the curve is unchanged).
  int MoveKey(int index, const Keyframe& key);
  // Removes the key at `index`; false for an index out of range.
  bool RemoveKey(int index);
  // Removes every key.
  void ClearKeys() { keys_.clear(); }

  const std::vector<Keyframe>& Keys() const { return keys_; }
  // Replaces every key; they are sorted by time, and of keys sharing a time the first stays.
  void SetKeys(std::vector<Keyframe> keys);
  int Length() const { return static_cast<int>(keys_.size()); }

  WrapMode PreWrapMode() const { return preWrapMode_; }
  void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
  WrapMode PostWrapMode() const { return postWrapMode_; }
  void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

 private:
  // `time` brought into the span of the keys by the wrap mode of the side it lies on.
  float WrapTime(float time) const;
  float EvaluateInside(float time) const;

  std::vector<Keyframe> keys_;
  WrapMode preWrapMode_ = WrapMode::ClampForever;
  WrapMode postWrapMode_ = WrapMode::ClampForever;
};

}  // namespace engine
