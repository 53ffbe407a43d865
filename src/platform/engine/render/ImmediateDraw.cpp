/*
 * Collects drawing calls into batches held in one shared state. Begin opens a batch with the pass,
 * camera and projection in force, Vertex3 fills it, and End moves it to the record. Colour, pass
 * and projection outlive a batch and carry over to the next.
 */
#include "platform/engine/render/ImmediateDraw.h"

#include <optional>
#include <utility>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/time/Time.h"

namespace engine {

namespace {

struct ImmediateState {
  Ref<Material> pass;
  bool orthographic = false;
  std::vector<bool> saved;
  Color color = Color::White();
  std::optional<ImmediateDraw::Batch> open;
  std::vector<ImmediateDraw::Batch> recorded;
  int recordedFrame = -1;
};

ImmediateState& DrawState() {
  static ImmediateState state;
  return state;
}

}  // namespace

void ImmediateDraw::SetPass(Material* material) {
  DrawState().pass = material;
}

void ImmediateDraw::PushMatrix() {
  ImmediateState& state = DrawState();
  state.saved.push_back(state.orthographic);
}

void ImmediateDraw::PopMatrix() {
  ImmediateState& state = DrawState();
  // A pop without a matching push falls back to world space.
  if (state.saved.empty()) {
    state.orthographic = false;
    return;
  }
  state.orthographic = state.saved.back();
  state.saved.pop_back();
}

void ImmediateDraw::LoadOrtho() {
  DrawState().orthographic = true;
}

void ImmediateDraw::Begin(Mode mode) {
  ImmediateState& state = DrawState();
  Batch batch;
  batch.mode = mode;
  // Taken at Begin, so a SetPass or LoadOrtho before End affects only later batches.
  batch.material = state.pass;
  batch.camera = Camera::Current();
  batch.orthographic = state.orthographic;
  state.open = std::move(batch);
}

void ImmediateDraw::SetColor(const Color& color) {
  DrawState().color = color;
}

void ImmediateDraw::Vertex3(float x, float y, float z) {
  ImmediateState& state = DrawState();
  if (!state.open) return;
  state.open->vertices.emplace_back(x, y, z);
  state.open->colors.push_back(state.color);
}

void ImmediateDraw::End() {
  ImmediateState& state = DrawState();
  if (!state.open) return;
  const int frame = Time::FrameCount();
  // The record is emptied when a new frame ends its first batch, not when the frame starts, so a
  // frame without drawing leaves it readable. Batches ended in frames 7, 7 and 9 leave only the
  // last.
  if (frame != state.recordedFrame) {
    state.recorded.clear();
    state.recordedFrame = frame;
  }
  state.recorded.push_back(std::move(*state.open));
  // Moving the batch out leaves the optional engaged; without the reset, later vertices would
  // still be accepted.
  state.open.reset();
}

const std::vector<ImmediateDraw::Batch>& ImmediateDraw::Recorded() {
  return DrawState().recorded;
}

void ImmediateDraw::ClearRecorded() {
  ImmediateState& state = DrawState();
  state.recorded.clear();
  state.recordedFrame = -1;
}

}  // namespace engine
