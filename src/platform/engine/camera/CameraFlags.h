#pragma once

namespace engine {

// What a camera clears its view to before drawing. Headless this is data for the code that
// reads it back.
enum class CameraClearFlags {
  Skybox = 1,
  SolidColor = 2,
  Depth = 3,
  Nothing = 4,
};

// How a camera would draw its scene: lighting per object (forward) or through a geometry
// buffer (deferred). Headless this is data only.
enum class RenderingPath {
  Forward = 1,
  Deferred = 3,
};

// Extra depth textures a camera is asked to produce; bits, combined with |.
struct DepthTextureMode {
  static constexpr int None = 0;
  static constexpr int Depth = 1;
  static constexpr int DepthNormals = 2;
  static constexpr int MotionVectors = 4;
};

}  // namespace engine
