#include "battle/SkillBehaviour.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "battle/EffectAttrParams.h"
#include "battle/ISkill.h"
#include "battle/ParticleSkillParts.h"
#include "battle/SkillMgr.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

// Degrees to radians as the placement has always turned offsets.
constexpr float kDegreesToRadians = 0.017453292f;
// The tilt that shows the flat frame sprite to the camera.
constexpr float kFrameTiltDegrees = 45.0f;
// A "duration" of -1 loops until the instance is removed.
constexpr float kLoopDuration = -1.0f;
// A preset facing of -1 leaves the record's own facing.
constexpr float kNoPresetFacing = -1.0f;

std::string NameOrNull(const engine::Object* object) {
  return object ? object->GetName() : std::string("null");
}

}  // namespace

const engine::TypeInfo& SkillBehaviour::StaticType() {
  static const engine::TypeInfo type("SkillBehaviour", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SkillBehaviour>(); });
  return type;
}

void SkillBehaviour::ResetPlayState() {
  startFlag = false;
  isLoop = false;
  m_timer = 0.0f;
  m_durationTime = 0.0f;
  m_planeOffset = engine::Vector2();
  m_offset = engine::Vector3();
  m_followTran = nullptr;
  index = 0;
}

bool SkillBehaviour::Init(ISkill* skill, const EffectAttrParams* params,
                          const engine::Vector3& position, Sprites frames,
                          engine::SceneObject* carrier) {
  // An object reused from the asset cache's pool still holds its last play: start afresh.
  ResetPlayState();
  m_skill = skill;
  if (skill == nullptr || params == nullptr) {
    engine::Debug::LogError("Error: Init skill fail! m_skill is null");
    return false;
  }
  engine::Transform* own = GetTransform();
  if (carrier != nullptr) {
    m_followTran = engine::Ref<engine::Transform>(carrier->GetTransform());
    own->SetLocalPosition(m_followTran->LocalPosition() + m_offset);
  } else if (!(position == engine::Vector3::Zero())) {
    own->SetLocalPosition(position);
  }

  if (params->scale != 1.0f || params->bVariableSize) {
    SetParticleScalingMode(GetSceneObject(), engine::ParticleSystemScalingMode::Hierarchy);
    if (params->scale != 1.0f) {
      own->SetLocalScale(engine::Vector3(params->scale, params->scale, params->scale));
    }
  }

  float facing = params->beforehandDire != kNoPresetFacing ? params->beforehandDire : params->dire;
  const engine::Vector3& offset = params->offset;
  if (!(offset == engine::Vector3::Zero())) {
    if (facing >= 360.0f) facing = std::fmod(facing, 360.0f);
    const float angle = facing * kDegreesToRadians;
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    m_planeOffset = engine::Vector2(sine, cosine);
    m_offset = engine::Vector3(sine * offset.z, offset.y, cosine * offset.z);
    own->SetLocalPosition(own->LocalPosition() + m_offset);
    // A sideways offset only changes what a followed carrier is tracked with.
    if (offset.x != 0.0f) {
      m_planeOffset = engine::Vector2(-cosine, sine);
      m_offset = engine::Vector3(-cosine * offset.x, offset.y, sine * offset.x);
    }
  }

  switch (skill->GetSkillObjectType()) {
    case EnumSkillObjectType::Frame: {
      own->Rotate(engine::Vector3::Right(), kFrameTiltDegrees, engine::Space::Self);
      if (params->direType != 0) {
        own->Rotate(engine::Vector3::Forward(), 90.0f - facing, engine::Space::Self);
      }
      sprites = std::move(frames);
      sr = engine::Ref<engine::SpriteRenderer>(
          GetSceneObject()->GetOrAddComponent<engine::SpriteRenderer>());
      if (!sr || !sprites) {
        engine::Debug::LogError(Format(
            "Error: frame skill 'SpriteRenderer' or list 'sprites' is null! SpriteRenderer={0}, "
            "sprites={1}",
            NameOrNull(sr.Get()), sprites ? std::to_string(sprites->size()) : "null"));
        return false;
      }
      ShowSprite();
      break;
    }
    case EnumSkillObjectType::Particle:
      if (params->rotation > 0.0f) {
        own->Rotate(engine::Vector3::Up(), facing + params->rotation - 90.0f, engine::Space::Self);
      }
      break;
    default:
      engine::Debug::LogError(
          "Error: you want init 'SkillBehaviour' but the 'EnumSkillObjectType' is None");
      return false;
  }

  if (params->isGlobalBattleSkillOffset) {
    own->SetLocalPosition(own->LocalPosition() + SkillMgr::GlobalBattleSkillOffset);
  }
  return true;
}

bool SkillBehaviour::StartSkill() {
  if (m_skill == nullptr) {
    engine::Debug::LogError("Error: Start skill fail!");
    return false;
  }
  // The loop flag and the timers belong to this play alone; the placement Init made stays.
  isLoop = false;
  m_timer = 0.0f;
  startFlag = true;
  const lua::LuaTable config = m_skill->GetSkillConfigData();
  m_durationTime = config.IsValid() ? config.TryGet<float>("duration", 0.0f) : 0.0f;
  if (m_durationTime == 0.0f && m_skill->GetSkillObjectType() == EnumSkillObjectType::Particle) {
    m_durationTime = ParticleSkillPlayTime(GetSceneObject());
  }
  if (m_durationTime == kLoopDuration) isLoop = true;
  GetSceneObject()->SetActive(true);
  return true;
}

void SkillBehaviour::End() {
  startFlag = false;
  m_skill = nullptr;
}

void SkillBehaviour::OnEnable() {
  m_timer = 0.0f;
}

void SkillBehaviour::OnDisable() {
  End();
}

void SkillBehaviour::OnLateTick() {
  if (!startFlag) return;
  if (m_followTran) {
    GetTransform()->SetLocalPosition(m_followTran->LocalPosition() + m_offset);
  }
  const float deltaTime = engine::Time::DeltaTime();
  if (!sprites || sprites->empty()) {
    StepTimer(deltaTime);
  } else if (sr) {
    StepFrames(deltaTime);
  }
}

void SkillBehaviour::StepTimer(float deltaTime) {
  if (isLoop) return;
  m_timer += deltaTime;
  if (m_timer >= m_durationTime && m_skill != nullptr) FinishSkill();
}

void SkillBehaviour::StepFrames(float deltaTime) {
  m_timer += deltaTime;
  if (m_timer >= rate) {
    ++index;
    if (index >= static_cast<int32_t>(sprites->size())) {
      index = 0;
      if (!isLoop) FinishSkill();
    }
    m_timer = 0.0f;
  }
  ShowSprite();
}

void SkillBehaviour::FinishSkill() {
  ISkill* skill = m_skill;
  // Stop first: ending the instance destroys this object's skill object, which stops the
  // behaviour again, and may free the instance before Over returns.
  startFlag = false;
  m_skill = nullptr;
  if (skill != nullptr) skill->Over();
}

void SkillBehaviour::ShowSprite() {
  // The list may be empty or shorter than the index (a sheet that failed to load); show
  // nothing new then.
  if (!sr || !sprites || index < 0 || static_cast<size_t>(index) >= sprites->size()) return;
  sr->SetSprite((*sprites)[static_cast<size_t>(index)]);
}

}  // namespace orvessa
