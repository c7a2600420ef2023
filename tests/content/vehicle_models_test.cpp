/*
 * Builds the vehicles and inspects the result: sound meshes with a material for each section,
 * simpler versions that really save triangles, and cars that stand and open properly. The
 * geometric checks use world bounds, with the ground at height 0 and the car's left towards
 * negative x.
 */
#include <gtest/gtest.h>

#include "content/art/vehicles/cars.h"
#include "content/scenes/gallery/exhibits.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "support/mesh_checks.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace content::vehicles;

TEST(VehicleModels, EveryMeshIsSoundAndHasItsMaterials) {
    Sandbox sandbox;
    for (const Template& exhibit : content::gallery::Vehicles()) {
        for (const Ref<MeshRenderer>& renderer : Spawn(exhibit).GetAllInChildren<MeshRenderer>(Search::InactiveToo)) {
            SCOPED_TRACE(renderer->Self().Path());
            EXPECT_TRUE(IsSound(renderer->mesh->Data()));
            EXPECT_EQ(renderer->materials.size(), renderer->mesh->Sections().size());
            for (const DetailLevel& level : renderer->simpler) {
                if (!level.mesh) continue;
                EXPECT_TRUE(IsSound(level.mesh->Data()));
                // A simpler level must have less than half the triangles: at most 499 for a mesh
                // of 1000.
                EXPECT_LT(level.mesh->TriangleCount() * 2, renderer->mesh->TriangleCount());
            }
        }
    }
}

TEST(VehicleModels, CarsStandOnTheirWheelsAndOpenTheirDoorsOutwards) {
    Sandbox sandbox;
    for (const Car car : kCars) {
        const CarMeasures measures = MeasuresOf(car);
        SCOPED_TRACE(measures.name);
        const CarParts parts = AddCar(CreateObject("Car"), car);
        const auto boundsOf = [](Object* part) { return part->Get<MeshRenderer>()->WorldBounds(); };
        for (Object* wheel : parts.wheels) EXPECT_NEAR(boundsOf(wheel).min.y, 0.f, 0.02f);
        EXPECT_GT(boundsOf(parts.body).min.y, 0.1f);
        EXPECT_EQ(parts.body->Get<MeshRenderer>()->FirstMaterial()->name, "Body");

        parts.leftDoor->SetLocalRotation(Euler(0.f, 45.f, 0.f));
        // The bounds are read after the turn. For a car 2 m wide, the open door has to reach
        // beyond x = -1.6, which a door swinging inwards would not do.
        EXPECT_LT(boundsOf(parts.leftDoor).min.x, -measures.size.x * 0.5f - 0.6f);
    }
}

}  // namespace
