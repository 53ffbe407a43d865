/*
 * Stores a curve's keys and computes its value at a time. SetKeys, AddKey and MoveKey all keep the
 * keys sorted, with no two at one time and none at NaN, and the binary searches depend on that.
 * Evaluate settles the trivial cases, then WrapTime brings the time into the span of the keys and
 * EvaluateInside interpolates there.
 */
#include "platform/engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
  return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Keys whose time is not a number have no place on the curve.
  std::erase_if(keys, [](const Keyframe& key) { return std::isnan(key.time); });
  // A stable sort keeps keys of equal time in the order given, so the `unique` below leaves the
  // first of them.
  std::stable_sort(keys.begin(), keys.end(), EarlierKey);
  keys.erase(std::unique(keys.begin(), keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
             keys.end());
  keys_ = std::move(keys);
}

int AnimationCurve::AddKey(float time, float value) {
  return AddKey(Keyframe(time, value));
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (std::isnan(key.time)) return -1;
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= Length() || std::isnan(key.time)) return -1;
  // Every reason to refuse is checked before the erase, so a refusal leaves the curve unchanged
  // and the AddKey at the end finds its time free.
  for (int i = 0; i < Length(); ++i) {
    if (i != index && keys_[static_cast<size_t>(i)].time == key.time) return -1;
  }
  keys_.erase(keys_.begin() + index);
  return AddKey(key);
}

bool AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) return false;
  keys_.erase(keys_.begin() + index);
  return true;
}

float AnimationCurve::WrapTime(float time) const {
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  const float span = last - first;
  const bool before = time < first;
  // Both ends belong to the span, so a looping curve at exactly the last key's time gives that
  // key's value, not the first one's.
  if (!before && time <= last) return time;
  const WrapMode mode = before ? preWrapMode_ : postWrapMode_;
  if (mode == WrapMode::Loop) {
    float offset = std::fmod(time - first, span);
    // fmod keeps the sign of its first argument. With keys from 0 to 2, time -0.5 gives -0.5 and
    // becomes 1.5.
    if (offset < 0.0f) offset += span;
    return first + offset;
  }
  if (mode == WrapMode::PingPong) {
    float offset = std::fmod(time - first, 2.0f * span);
    if (offset < 0.0f) offset += 2.0f * span;
    // The second half of the period runs backwards: with keys from 0 to 2, time 3 gives offset 3
    // and maps to 2 - (3 - 2) = 1.
    return offset <= span ? first + offset : last - (offset - span);
  }
  return before ? first : last;
}

float AnimationCurve::EvaluateInside(float time) const {
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), EarlierKey);
  if (after == keys_.begin()) return keys_.front().value;
  if (after == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(after - 1);
  const Keyframe& b = *after;
  // Must come before the Hermite sum, where an infinite tangent times a zero weight would give
  // NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float dt = b.time - a.time;
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // The weights work on s from 0 to 1, so the slopes are scaled by dt. Values 0 and 10 with flat
  // tangents give 5 at s = 0.5 and 1.5625 at s = 0.25.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // WrapTime needs at least two keys: with one the span is 0, and fmod by 0 is NaN.
  if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
  return EvaluateInside(WrapTime(time));
}

}  // namespace engine
