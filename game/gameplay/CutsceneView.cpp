#include "game/gameplay/CutsceneView.h"

#include <cmath>

#include "game/gameplay/GameManagar.h"

namespace trundlo {

using namespace engine;

namespace {

// Eases in and out with no speed at either end: 0.25 gives about 0.16, 0.5 gives 0.5.
float Smooth(float t) {
    t = math::Clamp01(t);
    return t * t * (3 - 2 * t);
}

// The root's own active flag is left out, so parts of a hidden truck still count as shown; a part
// switched off below it does not.
bool ShownUnder(Node* n, Node* root) {
    for (; n && n != root; n = n->parent())
        if (!n->isActive()) return false;
    return n == root;
}

}  // namespace

namespace {
// The views filming now; a handle reads empty once its view is gone with its scene.
std::vector<Ref<CutsceneView>>& Filmers() {
    static std::vector<Ref<CutsceneView>> filmers;
    return filmers;
}
}  // namespace

bool CutsceneView::Filming() {
    // Views that went away without being deactivated are dropped here, or the HUD would stay
    // hidden.
    std::erase_if(Filmers(), [](const Ref<CutsceneView>& v) { return !v || !v->isLive(); });
    return !Filmers().empty();
}

void CutsceneView::OnActivated() {
    Filmers().emplace_back(this);
    elapsed_ = 0;
    Node* space = level.get();
    auto world = [&](Vector3 p) { return space ? space->transform().LocalToWorld(p) : p; };
    path_.clear();
    for (Vector3 p : route) path_.push_back(world(p));
    focus_ = world(centre);
    GameManagar* gm = GameManagar::Instance.get();
    Node* truck = gm ? gm->playertruck.get() : nullptr;
    // Without a truck the focus stays on the centre; a flight never builds a copy.
    if (path_.size() < 2 && truck) {
        focus_ = truck->transform().position();
        if (standIn) BuildStandIn(truck);
    }
    // Sets the pose at once, so no frame shows the camera where it was left.
    Place();
}

void CutsceneView::OnDeactivated() {
    std::erase_if(Filmers(), [this](const Ref<CutsceneView>& v) { return !v || v.get() == this; });
    DropStandIn();
}

void CutsceneView::DropStandIn() {
    if (Node* c = copy_.get()) World::Get().Destroy(c);
    copy_ = nullptr;
}

void CutsceneView::Update() {
    elapsed_ += Time::Delta();
    Place();
}

void CutsceneView::BuildStandIn(Node* truck) {
    DropStandIn();
    Node* copy = Node::Create("StandIn", node());
    copy->Reparent(nullptr, false);  // the camera moves; the copy stays where the truck is
    copy_ = copy;
    for (MeshShape* shape : truck->FindAllInChildren<MeshShape>(true)) {
        Node* from = shape->node();
        if (!ShownUnder(from, truck)) continue;
        Node* part = Node::Create(from->name, copy);
        Transform& t = part->transform();
        t.SetPositionAndRotation(from->transform().position(), from->transform().rotation());
        // The parts hang flat under the copy, so each needs the full scale it had inside the
        // truck's hierarchy.
        t.SetLocalScale(from->transform().worldScale());
        auto* look = part->Add<MeshShape>();
        look->kind = shape->kind;
        look->size = shape->size;
        look->offset = shape->offset;
        look->color = shape->color;
        look->look = shape->look;
        look->mesh = shape->mesh;
    }
}

Vector3 CutsceneView::AlongRoute(float distance) const {
    for (std::size_t i = 1; i < path_.size(); ++i) {
        float leg = Vector3::Distance(path_[i - 1], path_[i]);
        // The last leg takes whatever distance is left and clamps it to the goal. With legs of 10
        // and 20, a distance of 15 lands a quarter of the way along the second.
        if (distance <= leg || i + 1 == path_.size())
            return Vector3::Lerp(path_[i - 1], path_[i],
                                 leg > 0 ? math::Clamp01(distance / leg) : 1);
        distance -= leg;
    }
    return path_.empty() ? focus_ : path_.back();
}

void CutsceneView::Place() {
    Transform& tr = transform();
    // A length of zero or less goes straight to the final pose.
    float t = length > 0 ? math::Clamp01(elapsed_ / length) : 1.0f;
    if (path_.size() >= 2) {
        // Out along the route over two thirds of the time, high and looking ahead; then
        // straight back to the start, coming down behind the truck's place.
        float total = 0;
        for (std::size_t i = 1; i < path_.size(); ++i)
            total += Vector3::Distance(path_[i - 1], path_[i]);
        const float out = 0.68f;
        if (t < out) {
            float d = Smooth(t / out) * total;
            Vector3 at = AlongRoute(d);
            // Near the goal this point stops at the route's end.
            Vector3 ahead = AlongRoute(d + 30);
            Vector3 back = at - (ahead - at).Normalized() * 22;
            tr.SetPosition(back + Vector3{0, 26, 0});
            tr.LookAt(ahead);
        } else {
            float k = Smooth((t - out) / (1 - out));
            Vector3 goal = path_.back(), start = path_.front();
            Vector3 toStart = (start - goal).Normalized();
            Vector3 from = goal - toStart * 22 + Vector3{0, 26, 0};
            Vector3 start2 = start - Vector3{0, 0, 1} * 16 + Vector3{0, 8, 0};
            Vector3 p = Vector3::Lerp(from, start2, k);
            // The arch adds nothing at either end and 30 at the middle.
            p.y += std::sin(k * 3.1415927f) * 30;  // over the route rather than through it
            tr.SetPosition(p);
            // The view reaches the start at two thirds of the return, before the camera does.
            tr.LookAt(Vector3::Lerp(goal, start + Vector3{0, 1.5f, 0}, Smooth(k * 1.5f)));
        }
        return;
    }
    // Round the truck and out to what the viewpoint shows.
    Vector3 along = Vector3{lookAlong.x, 0, lookAlong.z}.Normalized();
    // Sweeps from 70 to 170 degrees, where 180 is directly behind the view, while the radius grows
    // from 12 to 18 and the height from 4 to 9.
    float angle = (70 + 100 * Smooth(t)) * math::kRadiansPerDegree;
    float radius = 12 + 6 * t;
    Vector3 offset{std::sin(angle) * radius, 4 + 5 * t, std::cos(angle) * radius};
    // The circle turns with the view, so the sweep ends behind the truck looking out.
    float yaw = std::atan2(along.x, along.z);
    Vector3 turned{offset.x * std::cos(yaw) + offset.z * std::sin(yaw), offset.y,
                   -offset.x * std::sin(yaw) + offset.z * std::cos(yaw)};
    tr.SetPosition(focus_ + turned);
    // The aim slides from the truck to a point 22 ahead of it.
    tr.LookAt(focus_ + along * (22 * Smooth(t)) + Vector3{0, 1.5f, 0});
}

}  // namespace trundlo
