/*
 * Hangs named, empty marker objects on a terrain piece to say where items and handicaps may
 * appear. The recipe's layout number picks a row from fixed tables, and the track frame turns each
 * handicap's place along and across the track into a position and heading. Items go under "Items"
 * and handicaps under "HandicapPositions", with the piece's layer passed down to both.
 */
#include "content/terrain/TerrainMarkers.h"

#include <cmath>
#include <iterator>

#include "content/combat/CombatTemplates.h"
#include "engine/scene/World.h"
#include "game/world/TerrainCenterPositioner.h"

namespace content {

using game::TerrainType;

namespace {

// Handicap kinds, as tagged on the pooled copies.
constexpr const char* kRock = handicap_tags::kRock;
constexpr const char* kWall = handicap_tags::kWall;
constexpr const char* kBridge = handicap_tags::kBridge;
constexpr const char* kTurret = handicap_tags::kTurret;
constexpr const char* kLauncher = handicap_tags::kMissileLauncher;
constexpr const char* kKamikaze = handicap_tags::kKamikaze;
constexpr const char* kHelicopter = handicap_tags::kHelicopter;
constexpr const char* kYacht = handicap_tags::kYacht;

// One handicap marker. t is a fraction of the piece, 0 at the entry and 1 at the exit, so the same
// spot works on a straight or a curve; v is in units, negative to the left.
struct HandicapSpot {
    const char* tag;
    float t; // along the track
    float v; // to its right
};
// One item marker. Unlike a handicap's t, u is a distance in units, and there is no sideways
// offset.
struct ItemSpot {
    const char* name;
    float u; // units from the entry
};

// Land: obstacles spread so each can be read and dodged; the cheap ones first where a tight
// budget should still place something.
constexpr HandicapSpot kLandLayouts[][4] = {
    {{kRock, 0.17f, -5}, {kWall, 0.43f, 0}, {kTurret, 0.67f, 0}, {kRock, 0.9f, 5}},
    {{kBridge, 0.27f, 0}, {kRock, 0.57f, 0}, {kLauncher, 0.77f, 0}, {kKamikaze, 0.97f, 0}},
    {{kRock, 0.13f, 5}, {kHelicopter, 0.53f, 0}, {kRock, 0.37f, -6}, {kWall, 0.83f, 0}},
    {{kTurret, 0.23f, 0}, {kRock, 0.5f, -5}, {kBridge, 0.77f, 0}, {kKamikaze, 0.98f, 0}},
    {{kWall, 0.2f, 0}, {kRock, 0.47f, 6}, {kHelicopter, 0.73f, 0}, {kRock, 0.93f, -4}},
};
constexpr HandicapSpot kCornerLayouts[][1] = {
    {{kKamikaze, 1.0f, 0}}, {{kRock, 0.5f, 0}}, {{kHelicopter, 0.92f, 0}},
};
constexpr HandicapSpot kWaterLayouts[][2] = {
    {{kYacht, 0.33f, 0}, {kYacht, 0.8f, 4}},
    {{kYacht, 0.55f, -4}, {kYacht, 0.95f, 0}},
    {{kYacht, 0.25f, 3}, {kYacht, 0.7f, -3}},
};
// A rock while still over land and a yacht once over water; the table below swaps them for the way
// back.
constexpr HandicapSpot kToWater[] = {{kRock, 0.15f, 0}, {kYacht, 0.85f, 0}};
constexpr HandicapSpot kFromWater[] = {{kYacht, 0.15f, 0}, {kRock, 0.85f, 0}};

// Coins fill the middle of a piece; fuel, gems and power items use other cells so nothing overlaps.
constexpr ItemSpot kStraightItems[][4] = {
    {{"Coin258", 150}, {"Fuel4", 150}, {"Gem9", 70}, {"PowerUp3", 235}},
    {{"Coin456", 150}, {"Fuel8", 150}, {"Gem2", 240}, {"PowerUp7", 60}},
    {{"Coin5", 150}, {"Fuel6", 150}, {"Gem1", 235}, {"PowerUp9", 65}},
    {{"Coin123", 150}, {"Fuel7", 150}, {"Gem9", 60}, {"PowerUp8", 240}},
    {{"Coin789", 150}, {"Fuel1", 150}, {"Gem3", 240}, {"PowerUp2", 60}},
};
// On a corner the rows would leave the curve: single items only, at its start.
constexpr ItemSpot kCornerItems[][1] = {{{"PowerUp5", 8}}, {{"Gem5", 8}}, {{"PowerUp456", 8}}};

// Wraps the layout number around the table, so a recipe may carry a number larger than the row
// count: 4 in the three-row water table gives row 1. A negative number counts by its size, so -1
// also gives row 1.
template <typename T, size_t N> const T& Pick(const T (&table)[N], int i) {
    return table[static_cast<size_t>(i < 0 ? -i : i) % N];
}

// The layer is copied once, at creation, so the piece needs its final layer before its markers are
// added.
engine::GameObject* Child(engine::World& world, engine::GameObject* parent, const char* name) {
    engine::GameObject* o = world.CreateObject(name, parent->transform());
    o->layer = parent->layer;
    return o;
}

} // namespace

// Whether a piece is a corner is asked of the frame, not of recipe.direction, so the frame passed
// in has to be the one made for this recipe.
void TerrainMarkers::Add(engine::World& world, engine::GameObject* piece, const TerrainPieceRecipe& recipe,
                         const TrackFrame& frame) {
    AddItems(world, piece, recipe, frame);
    AddHandicaps(world, piece, recipe, frame);
}

void TerrainMarkers::AddItems(engine::World& world, engine::GameObject* piece, const TerrainPieceRecipe& recipe,
                              const TrackFrame& frame) {
    engine::GameObject* items = Child(world, piece, "Items");
    auto add = [&](const ItemSpot& spot) {
        // The catalogue puts every item marker on the track line at flight height; only x is ours.
        Child(world, items, spot.name)->transform()->SetLocalPosition({-spot.u, kFlightHeight, TrackFrame::kHalf});
    };
    // Corners take their own table and leave early, so none of the straight rows end up on a
    // curve.
    if (frame.IsCorner()) {
        for (const ItemSpot& s : Pick(kCornerItems, recipe.markerLayout)) add(s);
        return;
    }
    for (const ItemSpot& s : Pick(kStraightItems, recipe.markerLayout)) add(s);
}

void TerrainMarkers::AddHandicaps(engine::World& world, engine::GameObject* piece, const TerrainPieceRecipe& recipe,
                                  const TrackFrame& frame) {
    engine::GameObject* positions = Child(world, piece, "HandicapPositions");
    // Markers are created in row order, which is not always track order: the third land row has
    // its helicopter at 0.53 ahead of a rock at 0.37.
    auto add = [&](const HandicapSpot& spot) {
        engine::GameObject* m = Child(world, positions, spot.tag);
        // The kind is stored as both name and tag, so it can be found either way.
        m->tag = spot.tag;
        engine::Vector3 p = frame.Position(spot.t, spot.v);
        // Only x and z come from the frame; the height is fixed at flight level whatever the
        // ground does.
        m->transform()->SetLocalPosition({p.x, kFlightHeight, p.z});
        // Faces along the track at that very spot, so a marker halfway round a corner is turned
        // with the bend.
        m->transform()->SetLocalRotation(engine::Quat::LookRotation(frame.Heading(spot.t)));
        // Only centred spots on straight pieces get this. In the first land row the wall and the
        // turret have it, while the rocks at -5 and 5 keep their offset without it. The exact
        // comparison with 0 works because v comes straight from the tables.
        if (!frame.IsCorner() && spot.v == 0) m->AddComponent<game::TerrainCenterPositioner>();
    };
    const int layout = recipe.markerLayout;
    switch (recipe.type) {
    case TerrainType::Water:
        // A water corner has a single yacht at its middle, whatever the layout number says.
        if (frame.IsCorner()) add({kYacht, 0.5f, 0});
        else
            for (const HandicapSpot& s : Pick(kWaterLayouts, layout)) add(s);
        break;
    case TerrainType::ForestToWater:
    case TerrainType::DesertToWater:
        for (const HandicapSpot& s : kToWater) add(s);
        break;
    case TerrainType::WaterToForest:
    case TerrainType::WaterToDesert:
        for (const HandicapSpot& s : kFromWater) add(s);
        break;
    // With the water and shore types handled above, the catalogue leaves forest and desert for
    // this branch, and they share the same tables.
    default:
        if (frame.IsCorner())
            for (const HandicapSpot& s : Pick(kCornerLayouts, layout)) add(s);
        else
            for (const HandicapSpot& s : Pick(kLandLayouts, layout)) add(s);
        break;
    }
}

} // namespace content
