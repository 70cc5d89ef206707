#include "platform/navigation/AgentMotion.h"

// Walking is string-pulling along a Detour path corridor: each update takes the straight path
// through the corridor, steers toward its first corner, and moves along the mesh surface.
// Speed changes are limited by the acceleration, and the agent brakes so that it stops
// exactly where it must: the stopping distance before its destination, or the start of an
// off-mesh link it waits at. Arriving clears the path, so a standing agent has none.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/navigation/NavMeshWorld.h"

namespace hh {
namespace {

constexpr int kMaxCorners = NavMeshWorld::kMaxCorners;
// Search boxes (half sizes) for putting agents and destinations on the mesh.
constexpr glm::vec3 kPlaceExtents{2.f, 2.f, 2.f};
constexpr glm::vec3 kDestinationExtents{3.f, 4.f, 3.f};
constexpr float kPassedCorner = 0.01f;   // a corner this close is reached
constexpr float kArriveEpsilon = 1e-3f;  // slack on the stopping distance

glm::vec3 ToVec(const float* p) {
    return {p[0], p[1], p[2]};
}

float Distance2D(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

AgentMotion::AgentMotion() {
    corridor_.init(NavMeshWorld::kMaxPath);
}

bool AgentMotion::Place(const NavMeshWorld& world, glm::vec3 point) {
    Unplace();
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    if (!world.FindNearest(point, kPlaceExtents, ref, nearest))
        return false;
    const float p[3] = {nearest.x, nearest.y, nearest.z};
    corridor_.reset(ref, p);
    position_ = nearest;
    placed_ = true;
    return true;
}

bool AgentMotion::Relocate(const NavMeshWorld& world, glm::vec3 point) {
    const bool wanted = hasPath_ || pending_;
    if (!Place(world, point))
        return false;
    pending_ = wanted;
    return true;
}

void AgentMotion::Unplace() {
    placed_ = false;
    pending_ = false;
    hasPath_ = false;
    velocity_ = glm::vec3(0.f);
    remaining_ = 0.f;
    link_ = OffMeshLinkData{};
}

void AgentMotion::SetDestination(glm::vec3 destination) {
    destination_ = destination;
    pending_ = true;
}

void AgentMotion::ResetPath() {
    // On a link the agent still waits for the link to be completed.
    ClearPath();
    pending_ = false;
}

glm::vec3 AgentMotion::destination() const {
    return hasPath_ || pending_ ? destination_ : position_;
}

void AgentMotion::ClearPath() {
    hasPath_ = false;
    truncated_ = false;
    velocity_ = glm::vec3(0.f);
    remaining_ = 0.f;
    if (placed_ && !link_.valid)
        corridor_.reset(corridor_.getFirstPoly(), corridor_.getPos());
}

void AgentMotion::Step(const NavMeshWorld& world, const AgentParams& params, float dt) {
    if (!placed_)
        return;
    if (link_.valid) {
        StepLink(world, params, dt);
        return;
    }
    if (hasPath_ && planGeneration_ != world.generation())
        pending_ = true;  // a tile changed under the path
    if (pending_)
        Plan(world);
    if (!hasPath_) {
        velocity_ = glm::vec3(0.f);
        return;
    }
    Steer(world, params, dt);
}

void AgentMotion::Plan(const NavMeshWorld& world) {
    pending_ = false;
    dtPolyRef endRef = 0;
    glm::vec3 end;
    dtNavMeshQuery& query = world.query();
    if (!world.FindNearest(destination_, kDestinationExtents, endRef, end)) {
        ClearPath();
        return;
    }
    dtPolyRef startRef = corridor_.getFirstPoly();
    if (!query.isValidPolyRef(startRef, &world.filter())) {
        if (!Place(world, position_))
            return;
        startRef = corridor_.getFirstPoly();
    }
    NavMeshWorld::Scratch& sc = world.scratch();
    float e[3] = {end.x, end.y, end.z};
    int count = 0;
    const dtStatus status = query.findPath(startRef, endRef, corridor_.getPos(), e, &world.filter(),
                                           sc.path, &count, NavMeshWorld::kMaxPath);
    if (dtStatusFailed(status) || count == 0) {
        ClearPath();
        return;
    }
    // Out of reach: walk to the nearest reachable point instead.
    if (sc.path[count - 1] != endRef)
        query.closestPointOnPoly(sc.path[count - 1], e, e, nullptr);
    corridor_.setCorridor(e, sc.path, count);
    hasPath_ = true;
    truncated_ = dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    planGeneration_ = world.generation();
    Corners(world);
}

// Fills the scratch with the straight path ahead and sets remaining_. Returns the number of
// corners; the first one still ahead is at firstCorner_.
int AgentMotion::Corners(const NavMeshWorld& world) {
    NavMeshWorld::Scratch& sc = world.scratch();
    int count = 0;
    world.query().findStraightPath(corridor_.getPos(), corridor_.getTarget(), corridor_.getPath(),
                                   corridor_.getPathCount(), sc.corners, sc.cornerFlags,
                                   sc.cornerPolys, &count, kMaxCorners);
    const glm::vec3 pos = position_;
    int first = 0;
    while (first < count && !(sc.cornerFlags[first] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
           Distance2D(ToVec(&sc.corners[first * 3]), pos) < kPassedCorner)
        ++first;
    float length = 0.f;
    glm::vec3 from = pos;
    for (int i = first; i < count; ++i) {
        const glm::vec3 corner = ToVec(&sc.corners[i * 3]);
        length += glm::distance(from, corner);
        from = corner;
    }
    if (count == kMaxCorners && !(sc.cornerFlags[count - 1] & DT_STRAIGHTPATH_END))
        length += glm::distance(from, ToVec(corridor_.getTarget()));
    remaining_ = length;
    firstCorner_ = first;
    return count;
}

void AgentMotion::Steer(const NavMeshWorld& world, const AgentParams& params, float dt) {
    if (const dtPolyRef connection = LinkUnderfoot(world)) {
        StartLink(world, connection);
        return;
    }
    const int count = Corners(world);
    const NavMeshWorld::Scratch& sc = world.scratch();
    const int first = firstCorner_;
    if (first >= count) {
        Arrive();
        return;
    }

    // Where the agent must stop: the next link when it waits at links, else the stopping
    // distance before the destination.
    int linkCorner = -1;
    for (int i = first; i < count && linkCorner < 0; ++i)
        if (sc.cornerFlags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)
            linkCorner = i;
    const bool waitAtLink = linkCorner >= 0 && !params.autoTraverse;
    float toStop = remaining_ - params.stoppingDistance;
    if (waitAtLink) {
        toStop = 0.f;
        glm::vec3 from = position_;
        for (int i = first; i <= linkCorner; ++i) {
            toStop += glm::distance(from, ToVec(&sc.corners[i * 3]));
            from = ToVec(&sc.corners[i * 3]);
        }
    } else if (toStop <= kArriveEpsilon) {
        Arrive();
        return;
    }
    toStop = std::max(toStop, 0.f);

    // Steer toward the first corner, braking in time for the stop.
    const glm::vec3 corner = ToVec(&sc.corners[first * 3]);
    const bool cornerIsLink = (sc.cornerFlags[first] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0;
    glm::vec3 dir = corner - position_;
    dir.y = 0.f;
    const float toCorner = glm::length(dir);
    dir = toCorner > 1e-6f ? dir / toCorner : glm::vec3(0.f);
    const float wanted = std::min(params.speed, std::sqrt(2.f * params.acceleration * toStop));
    glm::vec3 change = dir * wanted - velocity_;
    const float maxChange = params.acceleration * dt;
    if (glm::length(change) > maxChange)
        change *= maxChange / glm::length(change);
    velocity_ += change;
    const float step = glm::length(velocity_) * dt;

    if (cornerIsLink && step >= toCorner) {
        MoveTo(world, corner);
        StartLink(world, sc.cornerPolys[first]);
        return;
    }
    if (!waitAtLink && step >= toStop) {
        MoveTo(world, position_ + dir * std::min(toStop, toCorner));
        remaining_ = std::max(remaining_ - toStop, 0.f);
        Arrive();
        return;
    }
    const glm::vec3 before = position_;
    MoveTo(world, position_ + velocity_ * dt);
    remaining_ = std::max(remaining_ - glm::distance(before, position_), 0.f);
}

// The straight path leaves out a portal that starts within a millimetre of the agent, so an
// agent put down on a link's start (a figure put back where it waited to jump) would never
// see the link in its corners and would push against the gap for ever.
dtPolyRef AgentMotion::LinkUnderfoot(const NavMeshWorld& world) const {
    if (corridor_.getPathCount() < 2)
        return 0;
    const dtPolyRef from = corridor_.getPath()[0];
    const dtPolyRef connection = corridor_.getPath()[1];
    float start[3], end[3];
    const dtNavMesh& mesh = *world.query().getAttachedNavMesh();
    if (dtStatusFailed(mesh.getOffMeshConnectionPolyEndPoints(from, connection, start, end)))
        return 0;
    return Distance2D(ToVec(start), position_) < kPassedCorner ? connection : 0;
}

void AgentMotion::MoveTo(const NavMeshWorld& world, glm::vec3 target) {
    const float t[3] = {target.x, target.y, target.z};
    corridor_.movePosition(t, &world.query(), &world.filter());
    position_ = ToVec(corridor_.getPos());
}

void AgentMotion::Arrive() {
    const bool goOn = truncated_;
    ClearPath();
    pending_ = goOn;  // the path was longer than one plan holds: plan the rest from here
}

void AgentMotion::StartLink(const NavMeshWorld& world, dtPolyRef connection) {
    dtPolyRef refs[2];
    float start[3], end[3];
    if (!corridor_.moveOverOffmeshConnection(connection, refs, start, end, &world.query())) {
        pending_ = true;  // the corridor lost the link; plan again
        return;
    }
    velocity_ = glm::vec3(0.f);
    link_.valid = true;
    link_.startPos = ToVec(start);
    link_.endPos = ToVec(end);
    link_.link = world.LinkOf(connection);
}

void AgentMotion::StepLink(const NavMeshWorld& world, const AgentParams& params, float dt) {
    if (!params.autoTraverse) {
        velocity_ = glm::vec3(0.f);
        return;
    }
    // Crossing by itself: a straight move at the agent's speed.
    const glm::vec3 to = link_.endPos - position_;
    const float distance = glm::length(to);
    const float step = params.speed * dt;
    if (distance <= step) {
        position_ = link_.endPos;
        CompleteLink(world);
        return;
    }
    velocity_ = to / distance * params.speed;
    position_ += to / distance * step;
}

void AgentMotion::CompleteLink(const NavMeshWorld& world) {
    if (!link_.valid)
        return;
    const glm::vec3 end = link_.endPos;
    const bool wanted = hasPath_ || pending_;
    link_ = OffMeshLinkData{};
    velocity_ = glm::vec3(0.f);
    // Continue from the link's end as it is now, with a fresh path to the destination.
    if (!Place(world, end))
        return;
    if (wanted)
        Plan(world);
}

}  // namespace hh
