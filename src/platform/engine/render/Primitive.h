#pragma once

namespace engine {

class SceneObject;

enum class PrimitiveType { Quad = 5 };

// A new scene object (a root of the active scene) that draws a built-in shape: a mesh filter
// with the shape's mesh and a mesh renderer without a material. The quad, named "Quad", is one
// unit square in the x-y plane centred on the object's origin and facing -z: vertices (-0.5,
// -0.5), (0.5, -0.5), (-0.5, 0.5), (0.5, 0.5), triangles (0, 3, 1) and (3, 0, 2), texture
// coordinates from (0, 0) to (1, 1), normals -z. A type that is not known makes nothing
// (logged).
SceneObject* CreatePrimitive(PrimitiveType type);

}  // namespace engine
