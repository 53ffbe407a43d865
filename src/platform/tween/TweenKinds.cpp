/*
 * Gives the kinds of tween their meaning. Start reads the starting value through the getter and
 * prepares what the steps need, such as path lengths, stroke ends or character counts; Apply turns
 * the eased progress into a value for the setter. Apply relies on Start having run, which
 * TweenCore::GotoPosition sees to. Progress outside 0 to 1 is carried on by alpha and jump but
 * held at the ends by path, shake and text.
 */
#include "platform/tween/TweenKinds.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Random.h"

namespace engine::tween::detail {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// `value` in (-180, 180].
float ShortestTurn(float degrees) {
  float turn = std::fmod(degrees, 360.0f);
  // 350 degrees becomes -10 and -190 becomes 170; exactly -180 becomes 180.
  if (turn > 180.0f) turn -= 360.0f;
  if (turn <= -180.0f) turn += 360.0f;
  return turn;
}

Vector3 Round(const Vector3& v) {
  return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

// The curve is at p1 for t = 0 and at p2 for t = 1; p0 and p3 only shape how it gets there.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                   float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Bytes of the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// The end of the tag that starts at `at` (one past its '>'), or `at` when there is none.
size_t TagEnd(const std::string& text, size_t at) {
  if (text[at] != '<') return at;
  const size_t close = text.find('>', at + 1);
  // A '<' that is never closed is typed as an ordinary character.
  return close == std::string::npos ? at : close + 1;
}

}  // namespace

void RotationCore::Start() {
  ValueCore<Vector3>::Start();
  if (mode != RotateMode::Fast) return;
  // From 350 to 10 the change of -340 becomes 20, so the turn runs up towards 370;
  // ValueCore::Apply still sets the exact 10 at the end.
  change_ = {ShortestTurn(change_.x), ShortestTurn(change_.y), ShortestTurn(change_.z)};
}

void AlphaCore::Start() {
  start_ = getter ? getter().a : 0.0f;
}

void AlphaCore::Apply(float eased, int /*loopIndex*/, int increments, bool /*backwards*/) {
  if (!setter) return;
  Color color = getter ? getter() : Color();
  if (increments == 0 && eased == 1.0f) {
    color.a = end;
  } else {
    color.a = start_ + (end - start_) * (eased + static_cast<float>(increments));
  }
  setter(color);
}

std::vector<Vector3> PathCore::Sample(const std::vector<Vector3>& through, PathType type,
                                      int resolution, bool closed) {
  std::vector<Vector3> samples;
  const size_t m = through.size();
  if (m == 0) return samples;
  const size_t segments = closed ? m : m - 1;
  if (type == PathType::Linear || resolution < 1) {
    samples = through;
    if (closed && m > 1) samples.push_back(through.front());
    return samples;
  }
  samples.reserve(segments * static_cast<size_t>(resolution) + 1);
  for (size_t i = 0; i < segments; ++i) {
    const Vector3& p1 = through[i];
    const Vector3& p2 = through[(i + 1) % m];
    // An open path has no neighbour past its ends, so the end point is used twice there; a closed
    // path wraps round.
    const Vector3& p0 = i > 0 ? through[i - 1] : (closed ? through[m - 1] : through[0]);
    const Vector3& p3 = i + 2 < m ? through[i + 2] : (closed ? through[(i + 2) % m] : p2);
    // Stops short of the segment's end, because that point is the first sample of the next
    // segment; the very last point is added after the loops.
    for (int k = 0; k < resolution; ++k) {
      samples.push_back(
          CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(resolution)));
    }
  }
  samples.push_back(closed ? through.front() : through.back());
  return samples;
}

void PathCore::Start() {
  const Vector3 from = getter ? getter() : Vector3();
  startZ_ = from.z;
  std::vector<Vector3> through;
  through.reserve(points.size() + 1);
  through.push_back(from);
  through.insert(through.end(), points.begin(), points.end());
  samples_ = Sample(through, type, resolution, closed);
  lengths_.assign(samples_.size(), 0.0f);
  for (size_t i = 1; i < samples_.size(); ++i) {
    Vector3 step = samples_[i] - samples_[i - 1];
    // Depth is left out of the lengths, so the speed is even in x and y, the axes that move.
    if (mode == PathMode::Sideways2D) step.z = 0.0f;
    lengths_[i] = lengths_[i - 1] + step.Magnitude();
  }
}

void PathCore::Apply(float eased, int /*loopIndex*/, int increments, bool /*backwards*/) {
  if (!setter || samples_.empty()) return;
  Vector3 at = samples_.back();
  const float total = lengths_.back();
  if (total > 0.0f && eased < 1.0f) {
    const float wanted = std::max(0.0f, eased) * total;
    // Finds the first sample past the wanted length, which steps over repeated points. With
    // lengths 0, 3 and 7, progress 0.5 wants 3.5, so i is 2 and part is 0.125.
    const auto next = std::upper_bound(lengths_.begin(), lengths_.end(), wanted);
    const size_t i =
        std::clamp<size_t>(static_cast<size_t>(next - lengths_.begin()), 1, samples_.size() - 1);
    const float span = lengths_[i] - lengths_[i - 1];
    const float part = span > 0.0f ? (wanted - lengths_[i - 1]) / span : 1.0f;
    at = Vector3::LerpUnclamped(samples_[i - 1], samples_[i], part);
  } else if (eased <= 0.0f) {
    at = samples_.front();
  }
  // Each increment shifts the path by the way from its start to its end, which is nothing for a
  // closed path.
  at += (samples_.back() - samples_.front()) * static_cast<float>(increments);
  if (mode == PathMode::Sideways2D) at.z = startZ_;
  setter(at);
}

void ShakeCore::Start() {
  origin_ = getter ? getter() : Vector3();
  // At least two strokes, one out and one home. Vibrato 10 over 0.5 s gives 5: with fadeOut the
  // first four have sizes 1, 0.75, 0.5 and 0.25, and the last keeps its zero offset.
  const int strokes =
      std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  offsets_.assign(static_cast<size_t>(strokes), Vector3());
  float angle = Random::Range(0.0f, 360.0f);
  for (int k = 0; k + 1 < strokes; ++k) {
    const float size =
        fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(strokes - 1) : 1.0f;
    const float c = std::cos(angle * kDegreesToRadians);
    const float s = std::sin(angle * kDegreesToRadians);
    offsets_[static_cast<size_t>(k)] = {c * strength.x * size, s * strength.y * size,
                                        c * strength.z * size};
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    angle += 180.0f + (spread > 0.0f ? Random::Range(-spread, spread) : 0.0f);
  }
}

void ShakeCore::Apply(float eased, int /*loopIndex*/, int /*increments*/, bool /*backwards*/) {
  if (!setter || offsets_.empty()) return;
  const float at = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(offsets_.size());
  // With 5 strokes, progress 0.5 gives 2.5, halfway between stroke ends 1 and 2. At progress 1 the
  // index is held at the last stroke and part becomes 1.
  const auto stroke = std::min(static_cast<size_t>(at), offsets_.size() - 1);
  const Vector3 from = stroke == 0 ? Vector3() : offsets_[stroke - 1];
  const float part = eased >= 1.0f ? 1.0f : at - static_cast<float>(stroke);
  Vector3 value = origin_ + Vector3::LerpUnclamped(from, offsets_[stroke], part);
  if (snapping) value = Round(value);
  setter(value);
}

void JumpCore::Start() {
  start_ = getter ? getter() : Vector3();
}

void JumpCore::Apply(float eased, int /*loopIndex*/, int increments, bool /*backwards*/) {
  if (!setter) return;
  const Vector3 change = end - start_;
  Vector3 value = increments == 0 && eased == 1.0f
                      ? end
                      : start_ + change * (eased + static_cast<float>(increments));
  const float hops = eased * static_cast<float>(std::max(1, jumps));
  const float part = hops - std::floor(hops);
  // The factor is 0 at both ends of a hop and 1 in its middle: with 2 jumps, progress 0.25 is the
  // top of the first hop.
  value.y += power * 4.0f * part * (1.0f - part);
  if (snapping) value = Round(value);
  setter(value);
}

size_t TextCore::CountCharacters(const std::string& text, bool richText) {
  size_t count = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t tagEnd = richText ? TagEnd(text, at) : at;
    if (tagEnd != at) {
      at = tagEnd;
      continue;
    }
    at += SequenceLength(static_cast<unsigned char>(text[at]));
    ++count;
  }
  return count;
}

std::string TextCore::Prefix(const std::string& text, size_t count, bool richText) {
  size_t at = 0;
  size_t typed = 0;
  while (at < text.size()) {
    const size_t tagEnd = richText ? TagEnd(text, at) : at;
    if (tagEnd != at) {
      at = tagEnd;
      continue;
    }
    // Tested after the tags, so a closing tag right behind the last counted character is written
    // together with it.
    if (typed == count) break;
    at = std::min(text.size(), at + SequenceLength(static_cast<unsigned char>(text[at])));
    ++typed;
  }
  return text.substr(0, at);
}

void TextCore::Start() {
  const std::string from = getter ? getter() : std::string();
  // A start text longer than the end text does not match either, so typing then begins at 0.
  from_ = end.compare(0, from.size(), from) == 0 ? CountCharacters(from, richText) : 0;
  total_ = CountCharacters(end, richText);
}

void TextCore::Apply(float eased, int /*loopIndex*/, int /*increments*/, bool /*backwards*/) {
  if (!setter) return;
  if (eased >= 1.0f) {
    setter(end);
    return;
  }
  // Goes on from the characters already there: 2 of 10 present and progress 0.5 give 2 + 4 = 6.
  const float typed = static_cast<float>(from_) +
                      std::max(0.0f, eased) * static_cast<float>(total_ - std::min(from_, total_));
  setter(Prefix(end, static_cast<size_t>(std::lround(typed)), richText));
}

}  // namespace engine::tween::detail
