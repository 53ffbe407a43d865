#pragma once

#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Material.h"

namespace engine {

class Camera;

// Immediate-mode drawing after a camera has rendered: a material pass, then quads or lines
// given vertex by vertex, in world space or, after LoadOrtho, in a projection running 0..1
// across the screen. Headless, nothing reaches a screen: each finished primitive batch is
// recorded with what it was drawn with, so that callers and tests can read what was drawn.
// The record holds the batches of the latest frame that drew any. Main thread only.
class ImmediateDraw {
 public:
  enum class Mode : int { Lines = 1, Quads = 7 };

  // One Begin..End batch as it was drawn.
  struct Batch {
    Mode mode = Mode::Lines;
    // The material of the last SetPass, none when it was destroyed or never set.
    Ref<Material> material;
    // The camera whose render callbacks were running, none outside them.
    Ref<Camera> camera;
    // LoadOrtho was in force (inside the current PushMatrix level).
    bool orthographic = false;
    // Each vertex with the colour set before it.
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
  };

  ImmediateDraw() = delete;

  // The material later batches are drawn with.
  static void SetPass(Material* material);
  // Saves and restores the projection state; LoadOrtho sets the 0..1 screen projection up to
  // the matching PopMatrix.
  static void PushMatrix();
  static void PopMatrix();
  static void LoadOrtho();
  // A batch: Begin, colours and vertices, End. Vertices outside Begin..End are dropped, as is
  // a Begin that was never ended when the next one starts.
  static void Begin(Mode mode);
  static void SetColor(const Color& color);
  static void Vertex3(float x, float y, float z);
  static void End();

  // The batches of the latest frame that drew any, in drawing order.
  static const std::vector<Batch>& Recorded();
  static void ClearRecorded();
};

}  // namespace engine
