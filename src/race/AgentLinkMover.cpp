// The far end E of a crossing is read once per link, when the agent stops at it: the agent's
// link data goes away if the agent is switched off mid-crossing (the player letting go of
// the stick), and E must not go with it.
#include "race/AgentLinkMover.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/data/Reflect.h"
#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Transform.h"
#include "platform/sequence/SequenceRunner.h"
#include "platform/time/Time.h"

namespace hh {
namespace {

// Normalised time gained in this frame over a crossing of `duration` seconds.
float Advance(float duration) {
    return duration > 0.f ? Time::deltaTime() / duration : 1.f;
}

}  // namespace

Sequence AgentLinkMover::EnableLink() {
    return TraversalLoop(Ref<AgentLinkMover>(this));
}

void AgentLinkMover::RunLoopOn(Component& host) {
    m_Loop.Stop();
    m_Loop = host.sequences().Start(EnableLink());
}

Sequence AgentLinkMover::TraversalLoop(Ref<AgentLinkMover> mover) {
    Ref<NavMeshAgent> agent(&mover->gameObject().RequireComponent<NavMeshAgent>());
    agent->autoTraverseOffMeshLink = false;
    for (;;) {
        if (!agent->isOnOffMeshLink()) {
            co_await NextFrame();
            continue;
        }
        const glm::vec3 end = agent->currentOffMeshLinkData().endPos + kUp * agent->baseOffset;
        co_await FaceLinkEnd(mover, end, mover->FaceTime);
        switch (mover->method) {
            case OffMeshLinkMoveMethod::Curve:
                co_await MoveCurve(mover, end, mover->CurveTime);
                break;
            case OffMeshLinkMoveMethod::Parabola:
                co_await MoveParabola(mover, end, kParabolaSeconds);
                break;
            case OffMeshLinkMoveMethod::NormalSpeed:
                co_await MoveNormalSpeed(mover, agent, end);
                break;
            case OffMeshLinkMoveMethod::Teleport:
                break;
        }
        agent->CompleteOffMeshLink();
        agent->updateRotation = true;
        mover->OnComplete.Invoke();
        co_await NextFrame();
    }
}

Sequence AgentLinkMover::FaceLinkEnd(Ref<AgentLinkMover> mover, glm::vec3 end, float duration) {
    mover->gameObject().RequireComponent<NavMeshAgent>().updateRotation = false;
    const glm::quat from = mover->transform().rotation();
    const glm::vec3 at = mover->transform().position();
    const glm::vec3 look(end.x - at.x, 0.f, end.z - at.z);
    // Already standing on the far end's vertical: nothing to turn toward.
    const glm::quat to = glm::length(look) > 0.f ? MathUtil::LookRotation(look) : from;
    for (float t = 0.f; t < 1.f;) {
        mover->transform().SetRotation(MathUtil::Slerp(from, to, t));
        t += Advance(duration);
        co_await NextFrame();
    }
    mover->OnStart.Invoke();
}

Sequence AgentLinkMover::MoveParabola(Ref<AgentLinkMover> mover, glm::vec3 end, float duration) {
    const glm::vec3 start = mover->transform().position();
    const bool jump = start.y < end.y;
    const float height = jump ? end.y - start.y + kParabolaLift : 0.f;
    float lastY = 0.f;
    for (float t = 0.f; t < 1.f;) {
        // The arc is t - t^2: its top lies height / 4 above the straight line.
        glm::vec3 p = start + (end - start) * std::clamp(t, 0.f, 1.f) + kUp * height * (t - t * t);
        mover->transform().SetPosition(p);
        // The falling part of an upward hop runs slower, so the landing hangs.
        t += (jump && p.y < lastY) ? kFallingRate * Advance(duration) : Advance(duration);
        lastY = p.y;
        co_await NextFrame();
    }
}

Sequence AgentLinkMover::MoveCurve(Ref<AgentLinkMover> mover, glm::vec3 end, float duration) {
    const glm::vec3 start = mover->transform().position();
    for (float t = 0.f; t < 1.f;) {
        glm::vec3 p =
            start + (end - start) * std::clamp(t, 0.f, 1.f) + kUp * mover->curve.Evaluate(t);
        mover->transform().SetPosition(p);
        t += Advance(duration);
        co_await NextFrame();
    }
}

Sequence AgentLinkMover::MoveNormalSpeed(Ref<AgentLinkMover> mover, Ref<NavMeshAgent> agent,
                                         glm::vec3 end) {
    for (;;) {
        glm::vec3 p = mover->transform().position();
        glm::vec3 d = end - p;
        if (glm::dot(d, d) < kArrivedSquared)
            co_return;
        mover->transform().SetPosition(
            MathUtil::MoveTowards(p, end, agent->speed * Time::deltaTime()));
        co_await NextFrame();
    }
}

void AgentLinkMover::Reflect(Reflector<AgentLinkMover>& r) {
    r.Field("method", &AgentLinkMover::method);
    r.Field("curve", &AgentLinkMover::curve);
    r.Field("CurveTime", &AgentLinkMover::CurveTime);
    r.Field("FaceTime", &AgentLinkMover::FaceTime);
    r.Property(
        "OnStart", [](const AgentLinkMover& m) { return m.OnStart.persistentCalls(); },
        [](AgentLinkMover& m, std::vector<PersistentCall> calls) {
            m.OnStart.SetPersistentCalls(std::move(calls));
        });
    r.Property(
        "OnComplete", [](const AgentLinkMover& m) { return m.OnComplete.persistentCalls(); },
        [](AgentLinkMover& m, std::vector<PersistentCall> calls) {
            m.OnComplete.SetPersistentCalls(std::move(calls));
        });
}

HH_REGISTER_COMPONENT(AgentLinkMover);

}  // namespace hh
