/*
 * Animates one sprite-sheet unit. Public calls only change state, such as the tables, the shown
 * kind and the wanted direction, while OnTick carries that state to the renderers step by step.
 * Frame lists are read through m_shown, which FollowShownLists has to refresh before ShowFrame
 * uses it. OnWake must come before OnEnable, which reads m_trans and sets m_isInvoking; without
 * that flag OnTick runs nothing but the fades. Clear returns the unit to an empty state that can
 * be initialised again.
 */
#include "formations/TexSheetAnimBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "core/helper/TextFormat.h"
#include "formations/TexSheetOrientation.h"
#include "formations/TexSheetUnitDefine.h"
#include "marches/MapBiologyMgr.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "sprites/MeshInstancedUtil.h"

namespace orvessa {

namespace {

// Frame time used after InitSprites or Clear, until Set_MAX_FRAME_NUM derives one from a real
// frame list.
constexpr float kInstalledFrameTime = 0.1f;
// Replaces a frame time of 0 or less in OnEnable, which would otherwise advance a frame on every
// tick.
constexpr float kShortestFrameTime = 0.02f;
constexpr float kFadeOutStep = 0.2f;
constexpr float kFadeInStep = 0.1f;
// Five steps of 0.2 leave a float rest of about 3e-8 above 0; that rest counts as faded out,
// so that a full fade-out takes five frames.
constexpr float kFadedOut = 1e-5f;
// Within this many degrees a turn snaps to its end.
constexpr float kSnapDegrees = 5.0f;
// Degrees a second of a turn without a unit attribute.
constexpr float kDefaultTurnSpeed = 100.0f;

bool TurnsAtOnce(UnitType type) {
  return type == UnitType::Transport || type == UnitType::Scout;
}

// A direction that is not a number cannot be faced: the call is refused with a warning.
bool FiniteDirection(float dire, const char* operation) {
  // A NaN stored as the wanted direction would differ from every current direction, so OnTick
  // would keep calling TurnStep and the turn would never end.
  if (std::isfinite(dire)) return true;
  engine::Debug::LogWarning(
      Format("TexSheetAnimBehaviour.{0}: direction {1} is not a number", operation, dire));
  return false;
}

}  // namespace

const engine::TypeInfo& TexSheetAnimBehaviour::StaticType() {
  // Built on the first call and shared afterwards. The strings are the keys under which the fields
  // are bound, so renaming one breaks templates that use it.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TexSheetAnimBehaviour", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TexSheetAnimBehaviour>(); });
    info.AddField(engine::MakeField("m_sr", &TexSheetAnimBehaviour::m_sr))
        .AddField(engine::MakeField("m_sr_shadow", &TexSheetAnimBehaviour::m_sr_shadow));
    return info;
  }();
  return type;
}

TexSheetAnimBehaviour::TexSheetAnimBehaviour()
    : bCloseRandomUpdate(TroopsMgr::BCloseRandomUpdate) {}

// --- tables ---

const TexSheetFrameList* TexSheetAnimBehaviour::FramesOf(const Table& table, int32_t orientation,
                                                         int32_t kind) {
  // Null means that the table, the orientation or the kind is missing. A kind that exists with no
  // frames gives a non-null, empty list, which Set_MAX_FRAME_NUM handles separately.
  if (!table) return nullptr;
  const auto kinds = table->find(orientation);
  if (kinds == table->end() || !kinds->second) return nullptr;
  const auto frames = kinds->second->find(kind);
  return frames == kinds->second->end() ? nullptr : &frames->second;
}

void TexSheetAnimBehaviour::LookUpShownLists() {
  ShownLists& shown = m_shown;
  const auto kindsOf = [this](const Table& table) -> std::shared_ptr<const TexSheetKindMap> {
    if (!table) return nullptr;
    const auto kinds = table->find(m_displayOri);
    return kinds == table->end() ? nullptr : kinds->second;
  };
  const auto framesOf = [this](const std::shared_ptr<const TexSheetKindMap>& kinds) {
    const TexSheetFrameList* frames = nullptr;
    if (kinds) {
      const auto found = kinds->find(m_currPlayAnimID);
      if (found != kinds->end()) frames = &found->second;
    }
    return frames;
  };
  // The shared pointers are stored along with the raw ones: m_shown points into these kind maps,
  // and its table addresses serve as the comparison key in FollowShownLists. Update both sets
  // together.
  m_shownBodyTable = m_sprites;
  m_shownShadowTable = m_sprites_shadow;
  m_shownBodyKinds = kindsOf(m_sprites);
  m_shownShadowKinds = kindsOf(m_sprites_shadow);
  shown.body = m_sprites.get();
  shown.shadow = m_sprites_shadow.get();
  shown.orientation = m_displayOri;
  shown.kind = m_currPlayAnimID;
  shown.bodyFrames = framesOf(m_shownBodyKinds);
  shown.shadowFrames = framesOf(m_shownShadowKinds);
}

bool TexSheetAnimBehaviour::HasOrientation(const Table& table, int32_t orientation) {
  return table && table->count(orientation) != 0;
}

bool TexSheetAnimBehaviour::IsEmpty() const {
  return !m_sprites || m_sprites->empty();
}

void TexSheetAnimBehaviour::InitSprites(const Table& sprites, const Table& spritesShadow,
                                        EnumTexSheetAnimType defaultKind,
                                        const Callback& callback) {
  m_currDire = 0.0f;
  m_bFadeIn = false;
  m_bFadeOut = false;
  m_sprites = sprites;
  m_sprites_shadow = spritesShadow;
  const engine::Transform* trans = GetTransform();
  // A shadow renderer that is already assigned wins; child 0 is only the fallback.
  if (!m_sr_shadow && trans->ChildCount() > 0) {
    m_sr_shadow = trans->GetChild(0)->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
  }
  m_refreshRate = kInstalledFrameTime;
  m_displayOri = TexPlayOrientationOfDirection(0.0f);
  m_currPlayAnimID = static_cast<int32_t>(defaultKind);
  // Without a list for this orientation and kind, the previous MAX_FRAME_NUM stays and the frame
  // time remains kInstalledFrameTime.
  if (const auto* frames = FramesOf(m_sprites, m_displayOri, m_currPlayAnimID)) {
    Set_MAX_FRAME_NUM(*frames);
  }
  if (m_sr_shadow && !m_sr_shadow->GetSceneObject()->ActiveSelf()) {
    m_sr_shadow->GetSceneObject()->SetActive(true);
  }
  if (callback) callback();
}

bool TexSheetAnimBehaviour::InitByDefine(const Callback& callback, int32_t attributeId) {
  // Clear leaves an empty table behind, which counts as empty here, so a cleared unit can be
  // initialised again, while a unit with sprites keeps its tables and `callback` is not called.
  if (!IsEmpty()) return true;
  const engine::Transform* trans = GetTransform();
  if (trans->ChildCount() == 0) return false;
  const auto* define = trans->GetChild(0)->GetSceneObject()->GetComponent<TexSheetUnitDefine>();
  if (!define) return false;
  // Set before InitSprites so that the callback can already read it. TurnStep later uses it to
  // look up the turn speed.
  id = attributeId;
  // Taken before the tables go in, so that the callback finds the simple shadow set.
  simpleShadow = engine::Ref<engine::Sprite>(define->GetSimpleShadowSprite());
  InitSprites(define->sheetAnimNoraml ? define->sheetAnimNoraml->sprites : nullptr,
              define->sheetAnimShadow ? define->sheetAnimShadow->sprites : nullptr,
              EnumTexSheetAnimType::Idle, callback);
  return true;
}

void TexSheetAnimBehaviour::Set_MAX_FRAME_NUM(const TexSheetFrameList& frames) {
  MAX_FRAME_NUM = static_cast<int32_t>(frames.size());
  if (MAX_FRAME_NUM == 0) {
    // Nothing to show and no index to draw: the frame time never completes until another
    // list is applied.
    m_currFrame = 0;
    m_refreshRate = std::numeric_limits<float>::infinity();
    return;
  }
  m_currFrame = engine::Random::Range(0, MAX_FRAME_NUM);
  // The cycle time is shared out over the frames: if MapObjUnitAnimRate were 1.2 s, 12 frames
  // would get 0.1 s each and 6 frames 0.2 s, so both cycles take equally long.
  m_refreshRate = TroopsMgr::MapObjUnitAnimRate / static_cast<float>(MAX_FRAME_NUM);
}

// --- kinds ---

void TexSheetAnimBehaviour::UpdateAnimByAnimTypeID(EnumTexSheetAnimType kind) {
  const auto kindId = static_cast<int32_t>(kind);
  const auto* frames = FramesOf(m_sprites, m_displayOri, kindId);
  // A kind that the shown orientation lacks is ignored, leaving the running animation, its timer
  // and the toward callback untouched.
  if (!frames || kindId == m_currPlayAnimID) return;
  m_currPlayAnimID = kindId;
  Set_MAX_FRAME_NUM(*frames);
  m_timer = 0.0f;
  // Overrides the random start frame just drawn by Set_MAX_FRAME_NUM: a new kind starts from its
  // beginning.
  m_currFrame = 0;
  if (kind != EnumTexSheetAnimType::Attack && m_towardAction) {
    // Moved out and cleared before the call, so that a callback registered from inside it through
    // UpdateToward is kept.
    const TowardCallback toward = std::move(m_towardAction);
    m_towardAction = nullptr;
    toward(true);
  }
  ArmRandomDelay();
}

void TexSheetAnimBehaviour::ArmRandomDelay() {
  // Read again at each arming, so a change of the global switch takes effect at the next animation
  // change or enable.
  bCloseRandomUpdate = TroopsMgr::BCloseRandomUpdate;
  if (bCloseRandomUpdate) {
    bCanUpdateFlag = true;
    return;
  }
  // A limit of 0 means that none is drawn. Arming again during a delay keeps the drawn limit but
  // restarts both timers, so the wait begins anew.
  if (randomDoUpdateTimerLimit == 0.0f) {
    randomDoUpdateTimerLimit = engine::Random::Range(0.0f, TroopsMgr::RandomDoUpdateTimerLimit);
  }
  randomDoUpdateTimer = 0.0f;
  gRandomDoUpdateTimer = 0.0f;
  bCanUpdateFlag = false;
}

void TexSheetAnimBehaviour::Dead(const Callback& callback) {
  const auto dead = static_cast<int32_t>(EnumTexSheetAnimType::Dead);
  const auto* frames = FramesOf(m_sprites, m_displayOri, dead);
  if (!frames) {
    // Same order as at the end of a played death in FrameStep: the callback runs while id and
    // unitType are still set, then Clear wipes them.
    if (callback) callback();
    Clear();
    return;
  }
  if (m_currPlayAnimID == dead) return;
  m_currPlayAnimID = dead;
  Set_MAX_FRAME_NUM(*frames);
  m_timer = 0.0f;
  // Death has to play from its first frame, so the random start is overridden here as well.
  m_currFrame = 0;
  deadCallback = callback;
}

// --- directions ---

int32_t TexSheetAnimBehaviour::PlayOrientation() const {
  // A negative answer means that no sheet orientation matches; 0 is used in its place.
  const int32_t orientation = TexPlayOrientationOfDirection(m_currDire);
  return orientation < 0 ? 0 : orientation;
}

void TexSheetAnimBehaviour::ApplyMirror() {
  // m_trans is null until OnWake has run, and callers may set a direction earlier than that.
  engine::Transform* trans = m_trans ? m_trans : GetTransform();
  engine::Vector3 scale = trans->LocalScale();
  const bool mirrored = scale.x < 0.0f;
  // TexSheetMirroredAt gets the present mirroring as well as the direction. Only the sign of x
  // changes, so a scale of 1.5 becomes -1.5 and the unit keeps its size; a scale of 0 has no sign
  // to flip.
  if (TexSheetMirroredAt(m_currDire, mirrored) == mirrored || scale.x == 0.0f) return;
  scale.x = -scale.x;
  trans->SetLocalScale(scale);
}

bool TexSheetAnimBehaviour::ShowTurnOrientation(int32_t orientation) {
  // Stored even when the table lacks the orientation. The lookup then finds no body frames, and
  // the last sprite stays on screen.
  m_displayOri = orientation;
  if (!HasOrientation(m_sprites, orientation)) {
    engine::Debug::LogWarning(
        Format("Not found in sprites, ori:{0} name:{1}", orientation, GetSceneObject()->GetName()));
    return false;
  }
  if (const auto* frames = FramesOf(m_sprites, orientation, m_currPlayAnimID)) {
    Set_MAX_FRAME_NUM(*frames);
  }
  return true;
}

bool TexSheetAnimBehaviour::UpdateOrientationByDire(float newDire,
                                                    const RotateEndCallback& endCallback,
                                                    bool first) {
  if (!FiniteDirection(newDire, "UpdateOrientationByDire")) return m_isClockwise;
  // Only the current direction is set: neither the wanted direction nor the shown orientation
  // follows here.
  if (first) {
    m_currDire = newDire;
    return true;
  }
  if (newDire == m_currDire) return true;
  newDire = std::fabs(newDire);
  if (newDire > 360.0f) newDire = std::fmod(newDire, 360.0f);
  m_wantDire = newDire;
  // m_isPassZero marks a turn across the 0/360 seam. From 350 to 10, going up takes 20 degrees
  // against 340 going down, so both flags become true. From 10 to 350 the turn runs down through
  // 0: not clockwise, but passing zero. At exactly 180 degrees apart the way that avoids the seam
  // wins.
  if (newDire > m_currDire) {
    // Upward unless going down through 0 is strictly shorter.
    m_isClockwise = 360.0f - newDire + m_currDire >= newDire - m_currDire;
    m_isPassZero = !m_isClockwise;
  } else {
    // Downward unless going up through 360 is strictly shorter.
    m_isClockwise = newDire + 360.0f - m_currDire < m_currDire - newDire;
    m_isPassZero = m_isClockwise;
  }
  m_rotateEndEvent = endCallback;
  return m_isClockwise;
}

bool TexSheetAnimBehaviour::UpdateOrientationByDireImmediate(float dire) {
  if (!FiniteDirection(dire, "UpdateOrientationByDireImmediate")) return false;
  m_currDire = dire;
  // Making both directions equal also ends a running turn, since OnTick steps only while they
  // differ.
  m_wantDire = dire;
  m_displayOri = PlayOrientation();
  ApplyMirror();
  return true;
}

void TexSheetAnimBehaviour::DoTurnTo(float dire) {
  if (!FiniteDirection(dire, "DoTurnTo") || dire == m_currDire) return;
  // Only the wanted direction moves. The orientation shown below is still that of the current
  // direction, and TurnStep closes the gap on later ticks.
  m_wantDire = dire;
  m_displayOri = PlayOrientation();
  if (const auto* frames = FramesOf(m_sprites, m_displayOri, m_currPlayAnimID)) {
    Set_MAX_FRAME_NUM(*frames);
  }
  ApplyMirror();
}

void TexSheetAnimBehaviour::DoTurnTo() {
  const int32_t orientation = PlayOrientation();
  // The list and the frame position restart only when the turn enters another sheet orientation;
  // between those points the animation runs on undisturbed.
  if (orientation != m_displayOri) {
    ShowTurnOrientation(orientation);
    m_timer = 0.0f;
    m_currFrame = 0;
  }
  ApplyMirror();
}

void TexSheetAnimBehaviour::DoTurnToImm() {
  m_currDire = m_wantDire;
  ShowTurnOrientation(PlayOrientation());
  ApplyMirror();
}

void TexSheetAnimBehaviour::Interrupt() {
  // Equal directions are what stops a turn, because OnTick then skips TurnStep. The shown
  // orientation and mirroring stay as the last step left them.
  m_currDire = m_wantDire;
}

void TexSheetAnimBehaviour::TurnStep(float deltaTime) {
  if (turnRate == 0.0f) {
    // Fixed from this one frame's delta: later frame times do not change it.
    const std::shared_ptr<BiologyAttr> attr =
        id != 0 ? MapBiologyMgr::GetGetBiologyAttr(id) : nullptr;
    // A frame of 0.02 s gives 2 degrees a step; a turnActionRate of 150 makes that 3. The value is
    // kept until Clear sets it back to 0.
    turnRate = attr ? deltaTime * kDefaultTurnSpeed * (attr->turnActionRate * 0.01f)
                    : deltaTime * kDefaultTurnSpeed;
  }
  // While the seam lies ahead, comparing current and wanted direction would point the wrong way,
  // so the turn follows m_isClockwise instead. Going up with a step of 4, 358 becomes 362, and the
  // next step restarts at 4 and drops the flag; from then on the plain comparison below is right.
  if (m_isPassZero) {
    if (m_isClockwise) {
      if (m_currDire >= 360.0f) {
        m_currDire = 0.0f + turnRate;
        m_isPassZero = false;
      } else {
        m_currDire += turnRate;
      }
    } else if (m_currDire <= 0.0f) {
      m_currDire = 360.0f - turnRate;
      m_isPassZero = false;
    } else {
      m_currDire -= turnRate;
    }
  } else if (m_currDire < m_wantDire) {
    m_currDire += turnRate;
  } else {
    m_currDire -= turnRate;
  }
  // Without the snap, a fixed step would rarely land exactly on the wanted direction, and the unit
  // would swing around it.
  if (std::fabs(m_wantDire - m_currDire) <= kSnapDegrees) {
    m_currDire = m_wantDire;
    m_displayOri = PlayOrientation();
    // Taken out first: the callback may start the next turn.
    const RotateEndCallback ended = std::move(m_rotateEndEvent);
    m_rotateEndEvent = nullptr;
    if (ended) ended(m_currDire);
    ApplyMirror();
  }
  // Tested again because the end callback may have set a new wanted direction. Then the new turn
  // gets its first orientation update here instead of being snapped to its end.
  if (std::fabs(m_wantDire - m_currDire) > kSnapDegrees) {
    if (TurnsAtOnce(unitType)) {
      DoTurnToImm();
    } else {
      DoTurnTo();
    }
  } else {
    DoTurnToImm();
  }
}

// --- fades ---

float TexSheetAnimBehaviour::CurAlpha() const {
  return m_sr ? m_sr->GetColor().a : 1.0f;
}

void TexSheetAnimBehaviour::SetAlpha(float alpha) {
  // Body and shadow always get the same alpha, since the fade steps read only the body's value
  // through CurAlpha.
  for (engine::SpriteRenderer* renderer : {m_sr.Get(), m_sr_shadow.Get()}) {
    if (!renderer) continue;
    engine::Color color = renderer->GetColor();
    color.a = alpha;
    renderer->SetColor(color);
  }
}

void TexSheetAnimBehaviour::InitColor() {
  SetAlpha(0.0f);
}

void TexSheetAnimBehaviour::FadeOut(bool immediate) {
  // The two fade flags exclude each other: starting one fade drops the other, which continues from
  // the alpha reached so far. Repeating the call during the same fade does nothing.
  if (m_bFadeOut) return;
  m_bFadeIn = false;
  m_bFadeOut = true;
  if (immediate && m_sr) {
    SetAlpha(0.0f);
    GetSceneObject()->SetActive(false);
  }
}

void TexSheetAnimBehaviour::FadeIn() {
  if (m_bFadeIn) return;
  m_bFadeOut = false;
  // A finished fade-out has deactivated the object, so it must be active again before it can be
  // seen fading in.
  GetSceneObject()->SetActive(true);
  m_bFadeIn = true;
}

void TexSheetAnimBehaviour::FadeOutStep() {
  const float alpha = CurAlpha() - kFadeOutStep;
  SetAlpha(std::max(alpha, 0.0f));
  // Tests the unclamped value, so the rest described at kFadedOut ends the fade in this frame
  // rather than one later.
  if (alpha > kFadedOut) return;
  SetAlpha(0.0f);
  m_bFadeOut = false;
  if (GetSceneObject()->ActiveSelf()) GetSceneObject()->SetActive(false);
}

void TexSheetAnimBehaviour::FadeInStep() {
  const float alpha = std::min(CurAlpha() + kFadeInStep, 1.0f);
  SetAlpha(alpha);
  // The exact comparison is sound because std::min returns 1.0f itself as soon as the sum reaches
  // or passes it.
  if (alpha != 1.0f) return;
  m_bFadeIn = false;
  if (!GetSceneObject()->ActiveSelf()) GetSceneObject()->SetActive(true);
}

// --- shadow and label ---

void TexSheetAnimBehaviour::SwithShadowMode(bool simple) {
  // Only a change of mode saves or restores the scale: switching on twice would otherwise
  // save the simple shadow's (1, 1, 1) over the real scale.
  const bool changed = simple != bSimpleShadow;
  // Recorded even when there is no shadow or no simple sprite, because ShowFrame checks this flag
  // before it writes per-frame shadows.
  bSimpleShadow = simple;
  if (!changed || !m_sr_shadow || !simpleShadow) return;
  engine::Transform* shadow = m_sr_shadow->GetTransform();
  if (simple) {
    oldShadowScale = shadow->LocalScale();
    m_sr_shadow->SetSprite(simpleShadow);
    shadow->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  } else {
    // Only the scale is restored here; the per-frame shadow sprite comes back with the next
    // ShowFrame that has one.
    shadow->SetLocalScale(oldShadowScale);
  }
}

void TexSheetAnimBehaviour::SetSimpleShadow(const engine::Ref<engine::Sprite>& sprite) {
  simpleShadow = sprite;
}

void TexSheetAnimBehaviour::SetNum(int32_t num) {
  const engine::Transform* trans = GetTransform();
  // The label is looked up once and kept in tm. With fewer than two children, or no TextMesh on
  // child 1, the call does nothing.
  if (!tm && trans->ChildCount() >= 2) {
    tm = trans->GetChild(1)->GetSceneObject()->GetComponent<engine::TextMesh>();
  }
  if (!tm) return;
  tm->SetText(std::to_string(num));
  tm->GetSceneObject()->SetActive(true);
}

// --- state ---

void TexSheetAnimBehaviour::Stop() {
  m_isStop = true;
}

void TexSheetAnimBehaviour::Recover() {
  m_isStop = false;
}

void TexSheetAnimBehaviour::UpdateToward(const TowardCallback& callback) {
  m_towardAction = callback;
}

void TexSheetAnimBehaviour::SetTroopsUnit(TroopsUnit* unit) {
  m_troopsUnit = engine::Ref<TroopsUnit>(unit);
}

TroopsUnit* TexSheetAnimBehaviour::GetTroopsUnit() const {
  return m_troopsUnit.Get();
}

EnumTexSheetAnimType TexSheetAnimBehaviour::CurAnimType() const {
  // A negative id means that no kind is shown, as after Clear, and is reported as TypeNum.
  return m_currPlayAnimID < 0 ? EnumTexSheetAnimType::TypeNum
                              : static_cast<EnumTexSheetAnimType>(m_currPlayAnimID);
}

bool TexSheetAnimBehaviour::IsMirror() const {
  return GetTransform()->LocalScale().x < 0.0f;
}

bool TexSheetAnimBehaviour::IsPlayingDead() const {
  return m_currPlayAnimID == static_cast<int32_t>(EnumTexSheetAnimType::Dead);
}

void TexSheetAnimBehaviour::Clear() {
  // Only OnEnable sets this flag again, so tables installed after a Clear do not animate until the
  // object is next enabled.
  m_isInvoking = false;
  // One empty table for every cleared unit: pooled units clear often.
  static const Table empty = std::make_shared<const TexSheetSpriteTable>();
  m_sprites = empty;
  m_refreshRate = kInstalledFrameTime;
  m_timer = 0.0f;
  m_currFrame = 0;
  m_isStop = false;
  // Zero makes the next turn work out its step anew, for whichever attribute id the unit then has.
  turnRate = 0.0f;
  id = 0;
  m_currDire = 0.0f;
  m_wantDire = 0.0f;
  deadCallback = nullptr;
  m_rotateEndEvent = nullptr;
  m_isPassZero = false;
  m_isClockwise = true;
  m_currPlayAnimID = -1;
  unitType = UnitType::None;
  // The previous tables are not kept alive by a cleared unit.
  m_shown = ShownLists{};
  m_shownBodyTable = nullptr;
  m_shownShadowTable = nullptr;
  m_shownBodyKinds = nullptr;
  m_shownShadowKinds = nullptr;
}

// --- the frame ---

void TexSheetAnimBehaviour::OnWake() {
  m_trans = GetTransform();
}

void TexSheetAnimBehaviour::OnEnable() {
  m_sr =
      engine::Ref<engine::SpriteRenderer>(GetSceneObject()->GetComponent<engine::SpriteRenderer>());
  if (!m_sr)
    m_sr = engine::Ref<engine::SpriteRenderer>(
        GetSceneObject()->AddComponent<engine::SpriteRenderer>());
  if (!m_sr_shadow && m_trans->ChildCount() > 0) {
    m_sr_shadow = engine::Ref<engine::SpriteRenderer>(
        m_trans->GetChild(0)->GetSceneObject()->GetComponent<engine::SpriteRenderer>());
  }
  ArmRandomDelay();
  if (m_refreshRate <= 0.0f) m_refreshRate = kShortestFrameTime;
  // Each enabling draws a new pause period, so units with equal animations do not all pause in
  // step.
  playInterval = engine::Random::Range(TroopsMgr::MapObjUnitAnimtorPalyIntervalMin,
                                       TroopsMgr::MapObjUnitAnimtorPalyIntervalMax);
  m_isInvoking = true;
  isOpenMapObjUnitAnimtorPalyInterval = TroopsMgr::IsOpenMapObjUnitAnimtorPalyInterval;
  if (m_sr_shadow) MeshInstancedUtil::Instance()->HandleBatchOrder(m_sr_shadow.Get(), 0);
}

void TexSheetAnimBehaviour::OnDisable() {
  m_isInvoking = false;
}

void TexSheetAnimBehaviour::OnDestroy() {
  Clear();
}

void TexSheetAnimBehaviour::OnTick() {
  if (m_bFadeOut) FadeOutStep();
  if (m_bFadeIn) FadeInStep();
  // Fades are handled above this test, so a stopped or cleared unit can still fade. Each step
  // below that returns false ends the tick, which holds back a running turn as well as the frames.
  if (m_isStop || !m_isInvoking || !m_sprites) return;
  const float deltaTime = engine::Time::DeltaTime();
  if (!RandomDelayStep(deltaTime)) return;
  if (!PauseStep(deltaTime)) return;
  if (!FrameStep(deltaTime)) return;
  if (m_wantDire != m_currDire) TurnStep(deltaTime);
}

bool TexSheetAnimBehaviour::RandomDelayStep(float deltaTime) {
  if (bCanUpdateFlag) return true;
  randomDoUpdateTimer += deltaTime;
  gRandomDoUpdateTimer += deltaTime;
  // Both timers start and advance together, so the delay ends at the smaller of the unit's own
  // limit and the global one.
  if (randomDoUpdateTimer >= randomDoUpdateTimerLimit ||
      gRandomDoUpdateTimer >= TroopsMgr::GRandomDoUpdateTimer) {
    bCanUpdateFlag = true;
    randomDoUpdateTimer = 0.0f;
    gRandomDoUpdateTimer = 0.0f;
    // Marks the limit as used, so that the next ArmRandomDelay draws a fresh one.
    randomDoUpdateTimerLimit = 0.0f;
  }
  // The frame in which the delay ends is spent in it too.
  return false;
}

bool TexSheetAnimBehaviour::PauseStep(float deltaTime) {
  if (!isOpenMapObjUnitAnimtorPalyInterval) return true;
  // The timer also runs while frames play, so the pause is what remains of the period after a
  // cycle ends. With a period of 3 s and a cycle ending at 1.2 s, the last frame holds for 1.8 s.
  playIntervalTimer += deltaTime;
  if (playIntervalTimer >= playInterval) {
    playIntervalTimer = 0.0f;
    playIntervalFlag = false;
    return true;
  }
  return !playIntervalFlag;
}

bool TexSheetAnimBehaviour::FrameStep(float deltaTime) {
  FollowShownLists();
  // Returns true so that a turn can go on: it may reach an orientation that does have frames.
  if (!m_shown.bodyFrames) return true;
  m_timer += deltaTime;
  if (m_timer < m_refreshRate) return true;
  // With no frames MAX_FRAME_NUM is 0 and this range is empty, so the index is left alone.
  if (m_currFrame >= 0 && m_currFrame <= MAX_FRAME_NUM - 1) {
    const int32_t next = m_currFrame + 1;
    if (next < MAX_FRAME_NUM) {
      m_currFrame = next;
    } else if (m_currPlayAnimID == static_cast<int32_t>(EnumTexSheetAnimType::Dead)) {
      // The last death frame stays on screen.
      const Callback ended = std::move(deadCallback);
      deadCallback = nullptr;
      if (ended) ended();
      Clear();
      return false;
    } else {
      m_currFrame = 0;
      // Noted at the wrap to frame 0, which is still shown below; PauseStep holds the animation
      // from the next tick on, if pauses are switched on.
      playIntervalFlag = true;
    }
  }
  ShowFrame();
  // Time beyond the frame time is dropped, so a long tick advances one frame at most and never
  // skips any.
  m_timer = 0.0f;
  return true;
}

void TexSheetAnimBehaviour::ShowFrame() {
  const auto* frames = m_shown.bodyFrames;
  // The index is checked against the list itself, since m_currFrame and the shown list can change
  // separately between ticks.
  if (!frames || m_currFrame < 0 || m_currFrame >= static_cast<int32_t>(frames->size())) return;
  const engine::Ref<engine::Sprite>& sprite = (*frames)[static_cast<size_t>(m_currFrame)];
  engine::SpriteRenderer* body = m_sr.Get();
  // A missing frame leaves the previous sprite on screen.
  if (!body || !sprite) return;
  body->SetSprite(sprite);
  // A shadow table without the shown list (an empty one included) leaves the shadow alone.
  const auto* shadows = m_shown.shadowFrames;
  if (bSimpleShadow || !shadows || m_currFrame >= static_cast<int32_t>(shadows->size())) return;
  if (engine::SpriteRenderer* shadow = m_sr_shadow.Get()) {
    shadow->SetSprite((*shadows)[static_cast<size_t>(m_currFrame)]);
  }
}

void TexSheetAnimBehaviour::UpdateSprite() {
  FollowShownLists();
  const auto* frames = m_shown.bodyFrames;
  if (!frames || frames->empty()) return;
  // The frame timer is not reset, so the next timed step still comes when it was due.
  m_currFrame = m_currFrame + 1 < static_cast<int32_t>(frames->size()) ? m_currFrame + 1 : 0;
  ShowFrame();
}

}  // namespace orvessa
