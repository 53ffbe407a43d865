#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/TweenCore.h"

namespace engine::tween {

// How a rotation tween turns: Fast takes the shorter way to the end angles (at most half a
// turn per axis); FastBeyond360 turns the whole difference, so 0 → 720 is two full turns.
enum class RotateMode : int32_t { Fast = 0, FastBeyond360 = 1 };
// Straight lines between the points, or a Catmull-Rom curve through them.
enum class PathType : int32_t { Linear = 0, CatmullRom = 1 };
// Full3D follows the points in space; Sideways2D follows their x and y and keeps the z the
// target had when the path started (a side view).
enum class PathMode : int32_t { Full3D = 0, Sideways2D = 1 };

namespace detail {

// A tween that reads and writes a value of type T through a getter and a setter.
template <class T>
class SourcedCore : public TweenCore {
 public:
  std::function<T()> getter;
  std::function<void(T)> setter;

  void Release(std::vector<std::shared_ptr<TweenCore>>& released) override {
    TweenCore::Release(released);
    getter = nullptr;
    setter = nullptr;
  }
};

// A value from its start (read when the tween starts) to `end`.
template <class T>
class ValueCore : public SourcedCore<T> {
 public:
  using SourcedCore<T>::getter;
  using SourcedCore<T>::setter;
  T end{};

 protected:
  T start_{};
  T change_{};

  void Start() override {
    start_ = getter ? getter() : T{};
    change_ = end - start_;
  }
  void Apply(float eased, int /*loopIndex*/, int increments, bool /*backwards*/) override {
    if (!setter) return;
    // The ends exactly, where no increment moves them.
    if (increments == 0 && eased == 1.0f) {
      setter(end);
      return;
    }
    if (increments == 0 && eased == 0.0f) {
      setter(start_);
      return;
    }
    setter(start_ + change_ * (eased + static_cast<float>(increments)));
  }
};

// Euler angles; with Fast the change per axis is cut to the shorter way.
class RotationCore : public ValueCore<Vector3> {
 public:
  RotateMode mode = RotateMode::Fast;

 protected:
  void Start() override;
};

// The alpha of a colour; the other channels are read afresh at every step and kept.
class AlphaCore : public SourcedCore<Color> {
 public:
  float end = 0.0f;

 protected:
  void Start() override;
  void Apply(float eased, int loopIndex, int increments, bool backwards) override;

 private:
  float start_ = 0.0f;
};

// A position along points, from where the target is when the path starts. Each curved
// segment is sampled `resolution` times and the tween moves at an even speed along the
// samples; `closed` goes back to the start at the end.
class PathCore : public SourcedCore<Vector3> {
 public:
  std::vector<Vector3> points;
  PathType type = PathType::CatmullRom;
  PathMode mode = PathMode::Full3D;
  int resolution = 10;
  bool closed = false;

  // The sampled polyline through `through` (first point included), for tests and the tween.
  static std::vector<Vector3> Sample(const std::vector<Vector3>& through, PathType type,
                                     int resolution, bool closed);

 protected:
  void Start() override;
  void Apply(float eased, int loopIndex, int increments, bool backwards) override;

 private:
  std::vector<Vector3> samples_;
  std::vector<float> lengths_;  // path length up to each sample
  float startZ_ = 0.0f;
};

// Shakes around the position the target had when the shake started and ends there: one stroke
// per shake, `vibrato` shakes a second, each to a point `strength` away in a direction that
// turns about half a turn plus or minus `randomness` degrees from the last; with `fadeOut` the
// strokes shrink to nothing. Snapping rounds every value.
class ShakeCore : public SourcedCore<Vector3> {
 public:
  Vector3 strength{};
  int vibrato = 10;
  float randomness = 90.0f;
  bool snapping = false;
  bool fadeOut = true;

 protected:
  void Start() override;
  void Apply(float eased, int loopIndex, int increments, bool backwards) override;

 private:
  Vector3 origin_{};
  std::vector<Vector3> offsets_;  // the stroke ends; the last is zero
};

// Jumps from the start to `end`: the straight move carries `jumps` hops of height `power`
// (a parabola each) on its y. Snapping rounds every value.
class JumpCore : public SourcedCore<Vector3> {
 public:
  bool snapping = false;
  float power = 1.0f;
  int jumps = 1;
  Vector3 end{};

 private:
  void Start() override;
  void Apply(float eased, int loopIndex, int increments, bool backwards) override;

  Vector3 start_{};
};

// Types `end` character by character. When the text at the start is the beginning of `end`,
// typing goes on from there; otherwise it starts from nothing. With rich text, tags ("<b>",
// "</color>") are written whole as they come and never count as characters.
class TextCore : public SourcedCore<std::string> {
 public:
  std::string end;
  bool richText = true;

  // The first `count` characters of `text` (UTF-8), tags whole and uncounted with `richText`.
  static std::string Prefix(const std::string& text, size_t count, bool richText);
  // The characters of `text` that Prefix counts.
  static size_t CountCharacters(const std::string& text, bool richText);

 protected:
  void Start() override;
  void Apply(float eased, int loopIndex, int increments, bool backwards) override;

 private:
  size_t from_ = 0;
  size_t total_ = 0;
};

}  // namespace detail
}  // namespace engine::tween
