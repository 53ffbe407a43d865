#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "resources/cache/ClassObjectPool.h"

namespace orvessa {

// A flat placement grid on the ground: one coloured quad over the whole grid and one line per
// column and row border, laid out isometrically (squashed along one diagonal, turned about the
// vertical axis and centred on the component's object). It lives on a template and builds
// itself when its object is enabled; scripts change its size and colours while it is shown.
//
// Template fields: "_nodeSize" (cell size, 0.45), "_yaw" (turn in degrees, 45), "_width" and
// "_height" (cells, 5 each), "_mainColor" (colour of the quad and the lines, green),
// "_borderColor" (kept, not drawn), "_material" (the quad's material; one is made when none is
// set), "_lineTemplate" (the line renderer each grid line is copied from) and "isometricAngle"
// (the squash angle in degrees, 45). The mesh filter and mesh renderer of its own object draw the
// quad.
class TapGridHelper : public engine::Behaviour {
  ENGINE_COMPONENT(TapGridHelper)

 public:
  // The squash angle in degrees; a change shows at the next ChangeSize.
  float isometricAngle = 45.0f;

  // Builds the quad and the lines once; later calls do nothing.
  void Init();
  // Stores the size in cells and builds the grid anew (initialising first when needed). A
  // width or height of 0 leaves no quad and keeps the lines there are. A size below 0 is
  // refused with a warning.
  void ChangeSize(int width, int height);
  // The quad's colour as an override on its renderer; the material and the lines keep theirs.
  void ChangeColor(const engine::Color& clr);
  // Start and end colour of every active line below the grid; the quad keeps its colour.
  void ChangeLineColor(const engine::Color& clr);

 protected:
  void OnEnable() override { Init(); }
  void OnDestroy() override;

 private:
  // One grid line: its scene object and its line renderer. The lines of every grid come from
  // one shared pool; a line entering the pool is deactivated.
  class GridLine {
   public:
    engine::Ref<engine::SceneObject> _gameObj;
    engine::Ref<engine::LineRenderer> _line;

    // A line from the pool, active under `parent`: a line without a live scene object gets a
    // copy of `tempObject`'s object (none when there is no template).
    static std::shared_ptr<GridLine> NewByPool(engine::LineRenderer* tempObject,
                                               engine::Transform* parent);
    // Deactivates the line and gives it back to the pool.
    static void ReturnPool(const std::shared_ptr<GridLine>& ent);
    // Forgets every pooled line (their objects stay where they are).
    static void ClearPool();
    // The lines every grid shares.
    static ClassObjectPool<GridLine>& Pool();
    // Both points and both colours, when the line has a renderer.
    void SetData(const engine::Vector3& p1, const engine::Vector3& p2,
                 const engine::Color& color) const;
  };

  // The four unit corners of a cell, in the order the quad's vertices take.
  static constexpr std::array<engine::Vector3, 4> VecDefulatArray = {
      engine::Vector3{0.0f, 0.0f, 0.0f}, engine::Vector3{0.0f, 0.0f, 1.0f},
      engine::Vector3{1.0f, 0.0f, 1.0f}, engine::Vector3{1.0f, 0.0f, 0.0f}};

  // The quad over the whole grid (none for an empty size), building the lines on the way.
  engine::Mesh* CreateMesh();
  // A hidden, never saved material on the flat-colour shader that draws over everything.
  engine::Material* CreateMaterial() const;
  // Grid coordinates (column, 0, row) to positions around the component's origin.
  engine::Matrix4x4 CalculateTransform() const;
  void CreateGridLines(const engine::Matrix4x4& trans);
  // Gives the filter a new quad and destroys the one this grid made before.
  void RebuildMesh();
  // False, after a warning, for a line template on the grid's own object or above it: copying
  // it under the grid would copy the grid itself, again and again.
  bool LineTemplateFits() const;

  float _nodeSize = 0.45f;
  float _yaw = 45.0f;
  int32_t _width = 5;
  int32_t _height = 5;
  engine::Color _mainColor = engine::Color::Green();
  engine::Color _borderColor = engine::Color::Green();
  engine::Ref<engine::MeshFilter> _meshFilter;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Ref<engine::Material> _material;
  engine::Ref<engine::LineRenderer> _lineTemplate;
  std::vector<std::shared_ptr<GridLine>> _lines;
  bool _inited = false;
  // What this grid made itself and so destroys: its current quad, and its material when the
  // template set none.
  engine::Ref<engine::Mesh> ownMesh_;
  engine::Ref<engine::Material> ownMaterial_;
};

}  // namespace orvessa
