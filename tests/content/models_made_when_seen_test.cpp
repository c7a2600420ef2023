#include <gtest/gtest.h>

#include "content/art/props/mission_props.h"
#include "content/art/props/supplies.h"
#include "content/templates/armour/parts.h"
#include "content/templates/demos/creatures.h"
#include "content/templates/mission/parts.h"
#include "content/templates/mission/walkers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "support/mesh_checks.h"
#include "support/sandbox.h"

namespace {

using namespace engine;

/// A model that the game makes only when it is first drawn: the quest's pick-ups and arrow, the cocoon that a walker
/// wears when it is webbed (on its "web"), the missile of the tank and the helicopter, and the cave worm.
struct Seen {
    Template holder;
    std::string_view part;  // the object that draws it; empty for the holder's own
    float least, most;      // metres: the longest side
};

Template Holding(std::string name, std::function<content::Model()> model) {
    return {name, [name, model](Object& root) { content::mission::AddModel(root, Symbol{name}, model); }};
}

TEST(ModelsMadeWhenSeen, AreSoundAndOfTheirSize) {
    const Sandbox sandbox;
    const Seen models[] = {
        {Holding("Briefcase", content::supplies::Briefcase), "", 0.3f, 0.8f},
        {Holding("Hamster", content::supplies::Hamster), "", 0.2f, 0.8f},
        {Holding("Guiding arrow", content::supplies::GuidingArrow), "", 0.5f, 4.f},
        {content::mission::Civilian(), "web", 0.3f, 2.f},
        {content::armour::Missile("Missile", 40.f, 5.f), "", 0.7f, 1.5f},
        {content::demos::CaveWorm(), "Body", 1.5f, 4.f},
    };
    for (const auto& [holder, part, least, most] : models) {
        SCOPED_TRACE(holder.Name());
        // Kept inactive: what it is made of is all that counts here, and nothing of it starts.
        Object& root = CreateObject("Holder").SetActive(false);
        holder.BuildOn(root);
        int drawn = 0;
        for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Search::InactiveToo)) {
            if (part.empty() ? &renderer->Self() != &root : renderer->Self().Name() != part) continue;
            ++drawn;
            EXPECT_TRUE(IsSound(renderer->mesh->Data()));
            const Vec3 size = renderer->mesh->LocalBounds().Size();
            EXPECT_GE(std::max({size.x, size.y, size.z}), least);
            EXPECT_LE(std::max({size.x, size.y, size.z}), most);
        }
        EXPECT_EQ(drawn, 1);
    }
}

}  // namespace
