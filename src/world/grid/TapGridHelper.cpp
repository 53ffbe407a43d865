/*
 * Builds a placement grid from one quad mesh and a set of pooled line objects, both laid out by
 * the same matrix so that they coincide. Init finds the renderer components, builds the geometry
 * and settles the material; ChangeSize stores a new size and goes through the same RebuildMesh.
 * CreateMesh lays the lines as well as the quad, so lines are renewed only as part of a mesh
 * build.
 */
#include "world/grid/TapGridHelper.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

using engine::Color;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

namespace tap_grid {

// The shader the quad is drawn with when the template gives no material.
constexpr const char* kGridShader = "Hidden/Internal-Colored";
// The property through which the quad's colour is overridden on its renderer: the main colour
// the material is drawn with.
constexpr const char* kGridColorProperty = "_Color";

// The material's blend, cull and depth settings, in the engine's numbering: one minus the
// destination colour and zero as blend factors, no culling, no depth writes, a depth test that
// always passes.
struct GridMaterialSetting {
  const char* name;
  int value;
};
// The blend multiplies the quad's colour by one minus the colour behind it and drops the latter: a
// green of 1 over a background green of 0.25 comes out as 0.75.
constexpr GridMaterialSetting kGridMaterialSettings[] = {
    {"_SrcBlend", 4}, {"_DstBlend", 0}, {"_Cull", 0}, {"_ZWrite", 0}, {"_ZTest", 8}};

Matrix4x4 TurnAboutUp(float degrees) {
  return Matrix4x4::Rotate(Quaternion::Euler(0.0f, degrees, 0.0f));
}

}  // namespace tap_grid

const engine::TypeInfo& TapGridHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TapGridHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TapGridHelper>(); });
    info.AddField(engine::MakeField("_nodeSize", &TapGridHelper::_nodeSize))
        .AddField(engine::MakeField("_yaw", &TapGridHelper::_yaw))
        .AddField(engine::MakeField("_width", &TapGridHelper::_width))
        .AddField(engine::MakeField("_height", &TapGridHelper::_height))
        .AddField(engine::MakeField("_mainColor", &TapGridHelper::_mainColor))
        .AddField(engine::MakeField("_borderColor", &TapGridHelper::_borderColor))
        .AddField(engine::MakeField("_material", &TapGridHelper::_material))
        .AddField(engine::MakeField("_lineTemplate", &TapGridHelper::_lineTemplate))
        .AddField(engine::MakeField("isometricAngle", &TapGridHelper::isometricAngle));
    return info;
  }();
  return type;
}

// A missing filter or renderer only costs a warning and the grid still counts as initialised, so a
// component added afterwards is not picked up.
void TapGridHelper::Init() {
  if (_inited) return;
  engine::SceneObject* self = GetSceneObject();
  _meshFilter = self->GetComponent<engine::MeshFilter>();
  _meshRenderer = self->GetComponent<engine::MeshRenderer>();
  if (!_meshFilter) {
    engine::Debug::LogWarning(
        Format("TapGridHelper '{0}': no mesh filter on its object, the quad is not shown",
               self->GetName()));
  }
  if (!_meshRenderer) {
    engine::Debug::LogWarning(
        Format("TapGridHelper '{0}': no mesh renderer on its object, the quad is not drawn",
               self->GetName()));
  }
  RebuildMesh();
  if (!_material) {
    _material = CreateMaterial();
    // Set only for a material made here; one from the template stays out of ownMaterial_ and so is
    // not destroyed in OnDestroy.
    ownMaterial_ = _material;
  }
  if (_meshRenderer) _meshRenderer->SetMaterial(_material);
  if (_material) _material->SetColor(_mainColor);
  _inited = true;
}

void TapGridHelper::ChangeSize(int width, int height) {
  if (width < 0 || height < 0) {
    engine::Debug::LogWarning(
        Format("TapGridHelper.ChangeSize: a size of {0} x {1} is below 0; the grid stays {2} x {3}",
               width, height, _width, _height));
    return;
  }
  _width = width;
  _height = height;
  // The size is already stored, so Init builds the grid with it; going on to RebuildMesh would
  // build everything twice.
  if (!_inited) {
    Init();
    return;
  }
  RebuildMesh();
}

void TapGridHelper::ChangeColor(const Color& clr) {
  // Init finds the renderer, so a colour set before the grid is first enabled still lands on it.
  Init();
  if (!_meshRenderer) return;
  engine::MaterialPropertyBlock block;
  block.SetColor(tap_grid::kGridColorProperty, clr);
  _meshRenderer->SetPropertyBlock(&block);
}

// The colour is not stored: when a later ChangeSize lays the lines anew they are back in
// _mainColor, and this has to be called again.
void TapGridHelper::ChangeLineColor(const Color& clr) {
  for (engine::LineRenderer* line :
       GetSceneObject()->GetComponentsInChildren<engine::LineRenderer>()) {
    line->SetStartColor(clr);
    line->SetEndColor(clr);
  }
}

void TapGridHelper::OnDestroy() {
  _lines.clear();
  GridLine::ClearPool();
  engine::Destroy(ownMesh_.Get());
  engine::Destroy(ownMaterial_.Get());
}

void TapGridHelper::RebuildMesh() {
  engine::Mesh* mesh = CreateMesh();
  // An empty size gives a null mesh, which also passes this test, so the old quad is destroyed and
  // the filter is left without one.
  if (ownMesh_ && ownMesh_.Get() != mesh) engine::Destroy(ownMesh_.Get());
  ownMesh_ = mesh;
  if (_meshFilter) _meshFilter->SetMesh(mesh);
}

engine::Mesh* TapGridHelper::CreateMesh() {
  if (_width == 0 || _height == 0) return nullptr;
  const Matrix4x4 trans = CalculateTransform();
  CreateGridLines(trans);
  std::vector<Vector3> vertices;
  vertices.reserve(VecDefulatArray.size());
  for (const Vector3& corner : VecDefulatArray) {
    // The unit corners are stretched to the size in cells first: in a 5 x 3 grid the corner (1, 0,
    // 1) becomes (5, 0, 3).
    vertices.push_back(trans.MultiplyPoint3x4(Vector3{
        corner.x * static_cast<float>(_width), corner.y, corner.z * static_cast<float>(_height)}));
  }
  engine::Mesh* mesh = engine::Mesh::Create("TapGridTriangle");
  if (!mesh) return nullptr;
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles({0, 1, 3, 1, 2, 3});
  return mesh;
}

engine::Material* TapGridHelper::CreateMaterial() const {
  engine::Shader* shader = engine::Shader::Find(tap_grid::kGridShader);
  if (!shader) {
    engine::Debug::LogError(
        Format("TapGridHelper: no shader '{0}' for the grid's material", tap_grid::kGridShader));
    return nullptr;
  }
  engine::Material* material = engine::Material::Create(shader);
  if (!material) return nullptr;
  material->SetHideFlags(engine::HideFlags::HiddenAndNeverSaved);
  for (const tap_grid::GridMaterialSetting& setting : tap_grid::kGridMaterialSettings) {
    material->SetInt(setting.name, setting.value);
  }
  return material;
}

Matrix4x4 TapGridHelper::CalculateTransform() const {
  const float w = static_cast<float>(_width);
  const float h = static_cast<float>(_height);
  const float s = _nodeSize;
  const Matrix4x4 yaw = tap_grid::TurnAboutUp(_yaw);
  // The squash: along the diagonal that the 45 degree turn brings onto the x axis.
  Matrix4x4 squash = tap_grid::TurnAboutUp(45.0f);
  // Factors on the left act later, so the scale works after the turn. At 45 degrees the cosine is
  // about 0.71, which shrinks the diagonal of a 5 x 5 grid with 0.45 cells from about 3.18 to
  // 2.25.
  squash = Matrix4x4::Scale(
               Vector3{engine::Mathf::Cos(isometricAngle * engine::Mathf::Deg2Rad), 1.0f, 1.0f}) *
           squash;
  squash = tap_grid::TurnAboutUp(-45.0f) * squash;
  // The offset that puts the grid's middle on the origin.
  const Vector3 offset =
      (yaw * squash).MultiplyPoint3x4(Vector3{-0.5f * s * w, 0.0f, -0.5f * s * h});
  // Read right to left: squash, cell size, yaw, offset. The offset has the cell size in its vector
  // instead of in a matrix, which agrees only because the scale is equal in x and z. For 5 x 5
  // cells of 0.45 that vector is -1.125 in both.
  return Matrix4x4::Translate(offset) * yaw * Matrix4x4::Scale(Vector3{s, 1.0f, s}) * squash;
}

void TapGridHelper::CreateGridLines(const Matrix4x4& trans) {
  if (!_lineTemplate || !LineTemplateFits()) return;
  // Giving the old lines back first lets the loops below reuse their objects instead of copying
  // the template.
  for (const std::shared_ptr<GridLine>& line : _lines) GridLine::ReturnPool(line);
  _lines.clear();
  const auto addLine = [this, &trans](const Vector3& from, const Vector3& to) {
    std::shared_ptr<GridLine> line = GridLine::NewByPool(_lineTemplate.Get(), GetTransform());
    line->SetData(trans.MultiplyPoint3x4(from), trans.MultiplyPoint3x4(to), _mainColor);
    _lines.push_back(std::move(line));
  };
  const float w = static_cast<float>(_width);
  const float h = static_cast<float>(_height);
  // Borders are counted, not cells, hence the <=: 5 columns need 6 lines, and a 5 x 5 grid takes
  // 12 in all.
  for (int column = 0; column <= _width; ++column) {
    const float c = static_cast<float>(column);
    addLine(Vector3{c, 0.0f, 0.0f}, Vector3{c, 0.0f, h});
  }
  for (int row = 0; row <= _height; ++row) {
    const float r = static_cast<float>(row);
    addLine(Vector3{0.0f, 0.0f, r}, Vector3{w, 0.0f, r});
  }
  // Left active, the template would show as an extra line. NewByPool activates each line itself,
  // so copies of the inactive template still appear at the next build.
  _lineTemplate->GetSceneObject()->SetActive(false);
}

bool TapGridHelper::LineTemplateFits() const {
  if (!GetTransform()->IsChildOf(_lineTemplate->GetTransform())) return true;
  engine::Debug::LogWarning(
      Format("TapGridHelper '{0}': the line template is on the grid's own object or above it; "
             "no lines",
             GetSceneObject()->GetName()));
  return false;
}

}  // namespace orvessa
