// The two walkers' steps: taking the next point of a list, the per-frame tick and pursuits.
#include <cstddef>

#include "marches/MapBiologyMoveHelper.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace move_helper_walkers {

// How far the drawn walker runs ahead of or behind the real one before its pursuit ends.
constexpr float kPursuitEndDistance = 5.0f;
// How near a walker must come to its target to take the next point.
constexpr float kArrivalDistance = 1.0f;

}  // namespace move_helper_walkers

engine::Vector3 MapBiologyMoveHelper::GetNextRealPosition() {
  for (size_t i = 0; i < realMovePoints.size(); ++i) {
    MovePoint& point = realMovePoints[i];
    if (point.moveState) continue;
    const MovePoint& previous = realMovePoints[i == 0 ? 0 : i - 1];
    const float duration =
        LegDuration(engine::Vector2::Distance(previous.lpos, point.lpos), realSpeed);
    realWPSpeed = WPSpeedOf(engine::Vector3::Distance(previous.pos, point.pos), duration);
    realNor = (point.pos - realTransPos).Normalized();
    point.moveState = true;
    return point.pos;
  }
  return engine::Vector3::Zero();
}

engine::Vector3 MapBiologyMoveHelper::GetNextClientPosition() {
  for (size_t i = 0; i < clinetMovePoints.size(); ++i) {
    MovePoint& point = clinetMovePoints[i];
    if (point.moveState) continue;
    const MovePoint& previous = clinetMovePoints[i == 0 ? 0 : i - 1];
    const float duration =
        LegDuration(engine::Vector2::Distance(previous.lpos, point.lpos), clinetSpeed);
    // A point on the previous one (an anchor the drawn walker already stands on) is passed.
    if (duration == 0.0f) {
      point.moveState = true;
      continue;
    }
    clinetWPSpeed = WPSpeedOf(engine::Vector3::Distance(previous.pos, point.pos), duration);
    clinetNor = (point.pos - clientTransPos).Normalized();
    point.moveState = true;
    const engine::Vector3 target = point.pos;
    // The handler may start another walk, which replaces it: it runs from a copy, and the list
    // is not touched after it.
    if (nextCallback) {
      const NextCallback callback = nextCallback;
      callback(target);
    }
    return target;
  }
  // The drawn walker has used up its points: the walk is over.
  OverMove(engine::Vector3::Zero());
  return engine::Vector3::Zero();
}

void MapBiologyMoveHelper::OnTick() {
  if (!moveFlag) return;
  const float dt = engine::Time::DeltaTime();

  tempPoint += realNor * realWPSpeed * dt;
  realTransPos = tempPoint;
  if (Reached(nextPos, realTransPos, realNor) || realWPSpeed == 0.0f) {
    nextPos = GetNextRealPosition();
    if (nextPos == engine::Vector3::Zero() || !moveFlag) return;
  }

  if (bPursuit) {
    const float apart = engine::Vector3::Distance(realTransPos, clientTransPos);
    // A drawn walker that was behind may also stop once it is as near the real target.
    const bool caughtUp =
        apart <= move_helper_walkers::kPursuitEndDistance ||
        (iPursuitType == 2 && engine::Vector3::Distance(clientTransPos, nextPos) <=
                                  engine::Vector3::Distance(realTransPos, nextPos));
    if (caughtUp) OverPursuit();
  }

  if (Reached(nextPos_c, clientTransPos, clinetNor) || clinetWPSpeed == 0.0f) {
    nextPos_c = GetNextClientPosition();
    if (nextPos_c == engine::Vector3::Zero() || !moveFlag) return;
  }

  tempPoint_c += clinetNor * clinetWPSpeed * dt;
  clientTransPos = tempPoint_c;
  GetTransform()->SetPosition(clientTransPos);
  if (moveCallback) {
    const MoveCallback callback = moveCallback;
    callback(realTransPos, clientTransPos);
  }
}

bool MapBiologyMoveHelper::Reached(const engine::Vector3& target, const engine::Vector3& position,
                                   const engine::Vector3& heading) {
  if (engine::Vector3::Distance(target, position) <= move_helper_walkers::kArrivalDistance) {
    return true;
  }
  return target != engine::Vector3::Zero() &&
         engine::Vector3::Dot(target - position, heading) < 0.0f;
}

void MapBiologyMoveHelper::StartPursuit(int32_t iPursuitType) {
  bPursuit = true;
  clinetSpeed = speed * 10.0f;
  this->iPursuitType = iPursuitType;
}

void MapBiologyMoveHelper::OverPursuit() {
  // The drawn walker takes the real one's place, path marks and leg.
  clientTransPos = realTransPos;
  clinetMovePoints = realMovePoints;
  bPursuit = false;
  iPursuitType = 0;
  clinetNor = realNor;
  clinetSpeed = speed;
  tempPoint_c = tempPoint;
  clinetWPSpeed = realWPSpeed;
  nextPos_c = nextPos;
}

}  // namespace orvessa
