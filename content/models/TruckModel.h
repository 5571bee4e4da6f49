#pragma once
// The trucks as the player sees them, built in code: a cab with windows, mirrors, lights,
// bumpers and exhaust stacks on a chassis, and wheels, each garage truck of the shape its entry
// gives. The paint is the shape's colour, so one mesh serves every paint.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "content/models/TruckShape.h"
#include "platform/engine/Math.h"
#include "platform/engine/MeshShape.h"
#include "platform/engine/Node.h"

namespace models {

// One part of a truck's model: its mesh where it stands on the truck, in its colour and look.
struct TruckPart {
    std::string name;
    engine::Vector3 at;
    std::shared_ptr<const engine::MeshData> mesh;
    engine::Color color;
    engine::ShapeLook look;
};
std::vector<TruckPart> TruckParts(const TruckShape& shape, engine::Color paint);

// Adds the model under `truck`, whose origin is on the ground between the wheels, facing +z.
// Wheel nodes ("Wheel...") carry the wheel's look: their car turns and steers them.
void AddTruckModel(engine::Node* truck, const TruckShape& shape, engine::Color paint);

// Where the cab's back wall stands (local z): a trailer's load keeps behind it.
float CabBackZ(const TruckShape& shape);

// The middle of the driver's door at the foot of the cab's left side, on the ground: the
// driver sits on the left, and cabs of different shapes have their doors further forward or back.
engine::Vector3 DriverDoor(const TruckShape& shape);

// A shipping container, ribbed, doors at the back; `centre` is the box's middle. The box takes
// the shape's colour.
void AddContainerModel(engine::Node* holder, engine::Vector3 centre, engine::Vector3 size,
                       engine::Color color, const engine::ShapeLook& look);
// The flatbed a container of `size` centred on `centre` stands on: a deck and its side rails,
// nothing above the deck, so the container on it shows.
void AddFlatbedModel(engine::Node* holder, engine::Vector3 centre, engine::Vector3 size);

}  // namespace models
