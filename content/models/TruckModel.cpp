#include "content/models/TruckModel.h"

#include <algorithm>
#include <memory>

#include "content/kit/SurfaceLook.h"
#include "content/models/PartMeshBuilder.h"
#include "platform/engine/Light.h"
#include "platform/engine/MeshShape.h"

namespace models {

using namespace engine;
namespace looks = content::looks;

namespace {

constexpr float kWheelRadius = 0.52f;
constexpr float kChassisTop = 1.25f;
constexpr float kFrontZ = 3.9f;
constexpr float kCabWidth = 2.5f;

const Color kDark{0.12f, 0.12f, 0.13f, 1};
const Color kSteel{0.55f, 0.56f, 0.58f, 1};
const Color kChrome{0.82f, 0.83f, 0.85f, 1};
const Color kRubber{0.07f, 0.07f, 0.08f, 1};
const Color kHub{0.7f, 0.7f, 0.72f, 1};

std::shared_ptr<const MeshData> WheelMesh(bool twin) {
    static std::shared_ptr<const MeshData> single, doubled;
    auto& cached = twin ? doubled : single;
    if (cached) return cached;
    PartMeshBuilder b;
    Quaternion sideways = Quaternion::FromAngles(0, 0, 90);
    float width = twin ? 0.75f : 0.38f;
    // Facets and blocks as few as keep it round at a truck's length off: every wheel is drawn
    // for the camera and the sun each frame.
    b.Paint(kRubber).Cylinder({}, kWheelRadius, width, 24, sideways);
    // Tread blocks round the tyre, so the turning shows.
    for (int i = 0; i < 12; ++i) {
        Quaternion q = Quaternion::AngleAxis(30.0f * static_cast<float>(i), Vector3::Right());
        b.Box(q * Vector3{0, kWheelRadius - 0.012f, 0}, {width * 1.02f, 0.04f, 0.11f}, q);
    }
    // Alike on both sides, so a left and a right wheel share one draw.
    for (float side : {-1.0f, 1.0f}) {
        b.Paint(kHub).Cylinder({side * width / 2, 0, 0}, kWheelRadius * 0.62f, 0.04f, 16, sideways);
        b.Paint(kSteel);
        for (int i = 0; i < 6; ++i) {
            Quaternion q = Quaternion::AngleAxis(60.0f * static_cast<float>(i), Vector3::Right());
            b.Box(Vector3{side * (width / 2 + 0.03f), 0, 0} + q * Vector3{0, 0.18f, 0},
                  {0.05f, 0.06f, 0.06f}, q);
        }
    }
    cached = b.Build();
    return cached;
}

struct Parts {
    PartMeshBuilder paint, details, glass, headlights, brakes;
};

float CabFrontZ(const TruckShape& s) {
    return s.longNose ? 2.95f : kFrontZ;
}

// The door's middle along the cab: its front edge at the side window's, a little behind the
// cab's front.
constexpr float kDoorWidth = 1.3f;
float DoorZ(const TruckShape& s) {
    return CabFrontZ(s) - 0.1f - kDoorWidth / 2;
}

void BuildCab(Parts& p, const TruckShape& s) {
    float cabBack = CabBackZ(s);
    float cabFront = CabFrontZ(s);
    float cabZ = (cabBack + cabFront) / 2, cabLen = cabFront - cabBack;
    float cabY = kChassisTop + s.cabHeight / 2;
    p.paint.Box({0, cabY, cabZ}, {kCabWidth, s.cabHeight, cabLen});
    if (s.longNose) {
        // The bonnet over the engine, lower than the cab, with its grille in front.
        p.paint.Box({0, kChassisTop + 0.55f, (cabFront + kFrontZ) / 2},
                    {2.1f, 1.1f, kFrontZ - cabFront});
        p.details.Paint(kChrome).Box({0, kChassisTop + 0.55f, kFrontZ + 0.02f},
                                     {1.5f, 0.95f, 0.06f});
        p.details.Paint(kDark);
        for (int i = 0; i < 6; ++i)
            p.details.Box({0, kChassisTop + 0.2f + 0.14f * static_cast<float>(i), kFrontZ + 0.05f},
                          {1.4f, 0.05f, 0.03f});
        p.headlights.Box({-0.85f, kChassisTop + 0.3f, kFrontZ + 0.02f}, {0.3f, 0.22f, 0.06f});
        p.headlights.Box({0.85f, kChassisTop + 0.3f, kFrontZ + 0.02f}, {0.3f, 0.22f, 0.06f});
    } else {
        p.details.Paint(kDark).Box({0, kChassisTop + 0.5f, cabFront + 0.02f}, {1.8f, 0.6f, 0.05f});
        p.details.Paint(kChrome);
        for (int i = 0; i < 4; ++i)
            p.details.Box({0, kChassisTop + 0.3f + 0.13f * static_cast<float>(i), cabFront + 0.05f},
                          {1.7f, 0.04f, 0.03f});
        p.headlights.Box({-0.95f, kChassisTop + 0.35f, cabFront + 0.02f}, {0.4f, 0.2f, 0.06f});
        p.headlights.Box({0.95f, kChassisTop + 0.35f, cabFront + 0.02f}, {0.4f, 0.2f, 0.06f});
    }
    // Windscreen and side windows, set a little proud of the cab's faces.
    float winY = kChassisTop + s.cabHeight * 0.72f, winH = s.cabHeight * 0.38f;
    p.glass.Box({0, winY, cabFront + 0.01f}, {2.2f, winH, 0.04f});
    for (float x : {-1.26f, 1.26f}) p.glass.Box({x, winY, cabFront - 0.45f}, {0.04f, winH, 0.7f});
    // Mirrors on arms either side of the windscreen.
    p.details.Paint(kDark);
    for (float x : {-1.0f, 1.0f}) {
        p.details.Box({x * 1.42f, winY, cabFront - 0.1f}, {0.34f, 0.05f, 0.05f});
        p.details.Box({x * 1.62f, winY - 0.05f, cabFront - 0.1f}, {0.08f, 0.45f, 0.22f});
    }
    // Sun visor, roof lights, fairing.
    float roof = kChassisTop + s.cabHeight;
    p.paint.Box({0, roof + 0.03f, cabFront + 0.12f}, {2.5f, 0.06f, 0.3f});
    for (int i = -2; i <= 2; ++i)
        p.headlights.Box({0.35f * static_cast<float>(i), roof + 0.1f, cabFront + 0.05f},
                         {0.14f, 0.08f, 0.08f});
    if (s.fairing) {
        p.paint.Box({0, roof + 0.45f, cabZ - 0.1f}, {2.4f, 0.9f, cabLen * 0.7f},
                    Quaternion::FromAngles(-8, 0, 0));
    }
    if (s.stacks) {
        p.details.Paint(kChrome);
        for (float x : {-1.1f, 1.1f})
            p.details.Cylinder({x, roof - 0.2f, cabBack - 0.15f}, 0.09f, 2.6f, 16);
    }
    // A door each side under its window: its seams and handle, a step under it; fuel tanks
    // behind.
    const float doorZ = DoorZ(s), doorTop = roof - 0.12f, doorBottom = kChassisTop + 0.05f;
    const float doorMid = (doorTop + doorBottom) / 2, doorHeight = doorTop - doorBottom;
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (kCabWidth / 2 + 0.01f);
        p.details.Paint(kDark);
        for (float z : {doorZ - kDoorWidth / 2, doorZ + kDoorWidth / 2})
            p.details.Box({x, doorMid, z}, {0.02f, doorHeight, 0.03f});
        for (float y : {doorBottom, doorTop})
            p.details.Box({x, y, doorZ}, {0.02f, 0.03f, kDoorWidth});
        p.details.Paint(kChrome).Box(
            {x + side * 0.02f, kChassisTop + s.cabHeight * 0.45f, doorZ - kDoorWidth / 2 + 0.2f},
            {0.04f, 0.05f, 0.2f});
        p.details.Paint(kSteel).Cylinder({side * 1.2f, kChassisTop - 0.35f, cabBack - 0.9f}, 0.32f,
                                         1.2f, 20, Quaternion::FromAngles(90, 0, 0));
        p.details.Paint(kDark).Box({side * 1.236f, kChassisTop - 0.2f, doorZ},
                                   {0.25f, 0.06f, 0.6f});
    }
}

void BuildChassis(Parts& p, const TruckShape& s, std::vector<Vector3>& wheels) {
    float back = kFrontZ - s.length;
    p.details.Paint(kDark);
    for (float x : {-0.55f, 0.55f})
        p.details.Box({x, kChassisTop - 0.25f, (back + kFrontZ) / 2},
                      {0.2f, 0.35f, s.length - 0.2f});
    for (int i = 0; i < 6; ++i)
        p.details.Box(
            {0, kChassisTop - 0.25f, back + 0.4f + static_cast<float>(i) * (s.length - 0.8f) / 5},
            {1.3f, 0.18f, 0.15f});
    // Bumper in front, lights and guard at the back, mud flaps behind the rear wheels.
    p.details.Paint(kChrome).Box({0, 0.75f, kFrontZ + 0.1f}, {2.5f, 0.35f, 0.2f});
    p.details.Paint(kDark).Box({0, 0.55f, back + 0.05f}, {2.3f, 0.15f, 0.12f});
    for (float x : {-1.0f, 1.0f}) {
        p.brakes.Box({x, 0.8f, back - 0.02f}, {0.35f, 0.18f, 0.06f});
        p.details.Box({x * 1.05f, 0.45f, back + 0.35f}, {0.5f, 0.6f, 0.03f});
    }
    // Wheel arches in the paint over the front wheels.
    float frontAxle = kFrontZ - 1.1f;
    for (float x : {-1.15f, 1.15f})
        p.paint.Box({x, kWheelRadius * 2 + 0.12f, frontAxle}, {0.45f, 0.1f, 1.3f});
    wheels.push_back({-1.05f, kWheelRadius, frontAxle});
    wheels.push_back({1.05f, kWheelRadius, frontAxle});
    float rear = back + 1.3f;
    for (int a = 0; a < s.rearAxles; ++a)
        for (float x : {-1.0f, 1.0f})
            wheels.push_back({x, kWheelRadius, rear + 1.15f * static_cast<float>(a)});
}

}  // namespace

float CabBackZ(const TruckShape& s) {
    return s.longNose ? 0.8f : 1.5f;
}

Vector3 DriverDoor(const TruckShape& s) {
    return {-kCabWidth / 2, 0, DoorZ(s)};
}

std::vector<TruckPart> TruckParts(const TruckShape& s, Color paint) {
    // Built once for each shape asked for; every truck of that shape shares the meshes.
    struct Built {
        TruckShape shape;
        std::shared_ptr<const MeshData> meshes[5];
        std::vector<Vector3> wheels;
    };
    static std::vector<Built> built;
    auto found =
        std::find_if(built.begin(), built.end(), [&](const Built& b) { return b.shape == s; });
    if (found == built.end()) {
        Built b{s, {}, {}};
        Parts p;
        BuildCab(p, s);
        BuildChassis(p, s, b.wheels);
        b.meshes[0] = p.paint.Build();
        b.meshes[1] = p.details.Build();
        b.meshes[2] = p.glass.Build();
        b.meshes[3] = p.headlights.Build();
        b.meshes[4] = p.brakes.Build();
        built.push_back(std::move(b));
        found = built.end() - 1;
    }
    const auto& meshes = found->meshes;
    const auto& wheels = found->wheels;
    std::vector<TruckPart> parts{
        {"Paint", {}, meshes[0], paint, looks::kPaint},
        {"Frame", {}, meshes[1], Color::White(), looks::kMetal},
        {"Windows", {}, meshes[2], {0.12f, 0.16f, 0.22f, 1}, looks::kGlass},
        {"Headlights", {}, meshes[3], {1, 0.97f, 0.85f, 1}, looks::kHeadlight},
        {"BrakeLights", {}, meshes[4], {0.85f, 0.08f, 0.05f, 1}, looks::kBrakeLamp}};
    for (std::size_t i = 0; i < wheels.size(); ++i)
        parts.push_back({"Wheel" + std::to_string(i), wheels[i], WheelMesh(i >= 2), Color::White(),
                         looks::kWheel});
    return parts;
}

namespace {

LampLight* AddLamp(Node* truck, const std::string& name, Vector3 at, Quaternion aim) {
    Node* o = Node::Create(name, truck);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalRotation(aim);
    auto* lamp = o->Add<LampLight>();
    lamp->priority = 1;  // the player's own lamps light the way before the street's
    return lamp;
}

// The lights the lamps throw at night: two headlamp beams dipped onto the road ahead, and a
// red glow behind from the tail lamps.
void AddTruckLamps(Node* truck, const TruckShape& s) {
    float front = s.longNose ? kFrontZ : CabFrontZ(s);
    float height = kChassisTop + (s.longNose ? 0.3f : 0.35f);
    float across = s.longNose ? 0.85f : 0.95f;
    for (float side : {-1.0f, 1.0f}) {
        LampLight* beam =
            AddLamp(truck, side < 0 ? "HeadlampLeft" : "HeadlampRight",
                    {side * across, height, front + 0.15f}, Quaternion::FromAngles(7, side * 4, 0));
        beam->color = {1, 0.95f, 0.85f, 1};
        beam->intensity = 2.4f;
        beam->range = 32;
        beam->coneDegrees = 26;
        beam->softDegrees = 12;
    }
    LampLight* tail = AddLamp(truck, "TailLamps", {0, 0.8f, kFrontZ - s.length - 0.3f},
                              Quaternion::FromAngles(20, 180, 0));
    tail->color = {1, 0.08f, 0.04f, 1};
    tail->intensity = 1.2f;
    tail->range = 6;
    tail->coneDegrees = 80;
    tail->softDegrees = 40;
}

}  // namespace

void AddTruckModel(Node* truck, const TruckShape& shape, Color paint) {
    for (TruckPart& part : TruckParts(shape, paint))
        AddMeshNode(truck, part.name, part.at, std::move(part.mesh), part.color, part.look);
    AddTruckLamps(truck, shape);
}

void AddContainerModel(Node* holder, Vector3 centre, Vector3 size, Color color,
                       const ShapeLook& look) {
    static std::shared_ptr<const MeshData> box;
    if (!box) {
        // A unit box with ribs down its sides and doors at the back; scaled to the container.
        PartMeshBuilder b;
        b.Box({}, {1, 1, 1});
        for (int i = 0; i <= 24; ++i) {
            float z = -0.5f + static_cast<float>(i) / 24;
            for (float x : {-0.5f, 0.5f}) b.Box({x, 0, z}, {0.02f, 0.96f, 0.012f});
        }
        for (float x : {-0.2f, 0.2f}) b.Box({x, 0, -0.505f}, {0.35f, 0.92f, 0.01f});
        box = b.Build();
    }
    AddMeshNode(holder, "Box", centre, box, color, look)->size = size;
}

void AddFlatbedModel(Node* holder, Vector3 centre, Vector3 size) {
    static std::shared_ptr<const MeshData> bed;
    if (!bed) {
        PartMeshBuilder f;
        f.Paint(kDark).Box({0, -0.08f, 0}, {2.4f, 0.16f, 1});
        f.Paint(kSteel);
        for (float x : {-1.2f, 1.2f}) f.Box({x, -0.05f, 0}, {0.06f, 0.22f, 1});
        bed = f.Build();
    }
    auto* b = AddMeshNode(holder, "Bed", {centre.x, centre.y - size.y / 2, centre.z}, bed,
                          Color::White(), looks::kMetal);
    b->size = {size.x / 2.4f, 1, size.z};
}

}  // namespace models
