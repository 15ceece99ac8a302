/*
 * Holds the plane prefabs and the plane models against the catalogue, with the catalogue index as
 * the key they share: 3 stands for prefab "Airplane3", tag "Plane3", row 3 of PlaneCatalogue() and
 * model 3. The first test registers the templates in a fresh world, then makes, inspects and
 * destroys one plane at a time. The second needs no world: it takes the models straight from the
 * builder and bounds their triangle counts and size.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/PlaneCatalogue.h"
#include "content/planes/PlaneModelBuilder.h"
#include "content/planes/PlaneTemplates.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"
#include "game/core/AirplanePrefs.h"
#include "game/flight/FollowCamera.h"
#include "game/flight/PlaneMover.h"

namespace {

using content::kPlaneCatalogueSize;
using content::PlaneCatalogue;
using game::AirplaneType;

TEST(PlaneTemplates, EveryPlaneCarriesWhatTheRunLooksFor) {
    engine::Log::SetQuiet(true);
    engine::World world;
    content::RegisterPlaneTemplates(world);
    for (int i = 0; i < kPlaneCatalogueSize; ++i) {
        const std::string name = "Airplane" + std::to_string(i);
        SCOPED_TRACE(name);
        // An ASSERT ends the whole test, so a missing prefab also leaves the planes after it
        // unchecked; the EXPECT checks below record a failure and go on.
        ASSERT_TRUE(world.HasPrefab(name));
        engine::GameObject* plane = world.Instantiate(name, {0, 10, 0}, engine::Quat::Identity());
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(plane->tag, "Plane" + std::to_string(i));
        for (const char* part : {"Body", "Trail1", "Trail2", "Ammo1", "Ammo2", "Fire1", "Fire2", "PickEffect", "Nitro"})
            EXPECT_NE(plane->transform()->Find(part), nullptr) << part;
        EXPECT_NE(plane->transform()->Find("Trail1")->gameObject()->GetComponent<engine::TrailRenderer>(), nullptr);
        for (const char* marker : {"Trail1", "Ammo1", "Fire1"}) // left-hand markers sit on the left
            EXPECT_LT(plane->transform()->Find(marker)->localPosition().x, 0) << marker;
        EXPECT_NE(plane->GetComponent<game::PlaneMover>(), nullptr);
        EXPECT_NE(plane->GetComponent<game::FollowCamera>(), nullptr);
        EXPECT_NE(plane->GetComponent<engine::BlobShadow>(), nullptr);
        EXPECT_NE(plane->GetComponent<engine::Collider>(), nullptr);
        EXPECT_NE(plane->GetComponent<engine::Rigidbody>(), nullptr);
        const auto* prefs = plane->GetComponent<game::AirplanePrefs>();
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(prefs->planeName, PlaneCatalogue()[i].name);
        EXPECT_EQ(prefs->initialSpeed, PlaneCatalogue()[i].initialSpeed);
        EXPECT_EQ(prefs->planeListIndex, i);

        // Propeller planes spin one prop per engine; jets and spacecraft have none.
        const bool props = PlaneCatalogue()[i].family == AirplaneType::Biplane;
        EXPECT_EQ(plane->transform()->Find("Propeller") != nullptr, props);
        // A biplane with one engine must have "Propeller" but no "Propeller2", one with two
        // engines must have both, and a jet with two engines must have neither.
        EXPECT_EQ(plane->transform()->Find("Propeller2") != nullptr, props && PlaneCatalogue()[i].engineCount >= 2);
        world.DestroyImmediate(plane);
    }
}

TEST(PlaneTemplates, ModelsAreLowPolyAndDistinct) {
    std::set<int> triangleCounts;
    for (int i = 0; i < kPlaneCatalogueSize; ++i) {
        const content::PlaneModel& model = content::PlaneModelBuilder::Get(i);
        ASSERT_NE(model.body, nullptr);
        const int triangles = model.body->TriangleCount();
        EXPECT_GT(triangles, 100) << i;
        EXPECT_LT(triangles, 2500) << i;
        // The set keeps one entry per different count, so two models with equal counts leave it
        // smaller than the catalogue and fail the check after the loop.
        triangleCounts.insert(triangles);
        engine::Vector3 lo, hi;
        model.body->Bounds(lo, hi);
        // Nose forward, about the size the camera and the track box are made for.
        EXPECT_GT(hi.z, 1.5f) << i;
        EXPECT_GT(hi.x - lo.x, 5.0f) << i;
        EXPECT_LT(hi.x - lo.x, 9.0f) << i;
        // The tips must mirror each other across x = 0: 3.5 and -3.5 pass.
        EXPECT_NEAR(model.wingTips[0].x, -model.wingTips[1].x, 1e-4f);
    }
    EXPECT_EQ(triangleCounts.size(), static_cast<size_t>(kPlaneCatalogueSize)) << "no two models alike";
}

} // namespace
