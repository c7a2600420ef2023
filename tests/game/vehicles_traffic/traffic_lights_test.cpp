/*
 * Runs the traffic light and its generator in a sandbox scene. The light test holds every light
 * against a table of letters, second by second. The generator test goes through one scene in a
 * fixed order: assemblies at the junctions, then lights on the placeholders, then the dropping of
 * links to destroyed objects. The later stages look at the same container that the first one
 * filled.
 */
#include <gtest/gtest.h>

#include "content/traffic/signal.h"
#include "engine/scene/time.h"
#include "game/vehicles_traffic/lights/traffic_light.h"
#include "game/vehicles_traffic/lights/traffic_lights_generator.h"
#include "game/vehicles_traffic/roads/node.h"
#include "support/sandbox.h"

using namespace engine;
using namespace KavoGame::Traffic;
using enum TrafficLightColor;

namespace {

TrafficLight& AddLight(bool redFirst) {
    // The light is off while RedFirst is written, so the value is in place before the light is
    // switched on.
    Object& signal = Spawn(content::traffic::Signal()).SetActive(false);
    signal.Get<TrafficLight>()->RedFirst = redFirst;
    return *signal.SetActive(true).Get<TrafficLight>();
}

TEST(TrafficLight, KeepsItsPhaseWheneverItWasSwitchedOn) {
    Sandbox game;
    std::vector<Ref<TrafficLight>> lights;
    for (int second = 0; second < 60; ++second) {
        // Half a second in, the sample keeps clear of a phase change at a whole second.
        game.WaitUntil([&] { return time::Now() >= static_cast<float>(second) + 0.5f; });
        lights.emplace_back(AddLight(true));
        lights.emplace_back(AddLight(false));

        for (const Ref<TrafficLight> light : lights) {
            // One letter for each second of a 24-second cycle; a light that is not RedFirst is 12
            // seconds ahead. At second 7 the first kind reads letter 7, G, and the other letter
            // 19, R.
            const char letter = "RRRRRYYGGGGGGGGGGYYRRRRR"[(second + (light->RedFirst ? 0 : 12)) % 24];
            ASSERT_EQ("RYG"[static_cast<int>(light->CurrentColor())], letter) << second;
            ASSERT_EQ(light->Self().FindChild("StopBox")->IsActive(), letter != 'G');
            for (const char* lamp : {"Red", "Yellow", "Green"})
                ASSERT_EQ(light->Self().FindChild(lamp)->IsActive(), lamp[0] == letter);
        }
    }
}

TEST(TrafficLightsGenerator, PutsAssembliesAtJunctionsAndLightsOnPlaceholders) {
    Sandbox game;
    auto& generator = CreateObject("Generator").Add<TrafficLightsGenerator>();
    generator.GenerateTrafficLightsPacks();
    EXPECT_EQ(game.TakeError("Vehicle nodes container not found!"), 1);

    generator.VehicleNodesContainer = CreateObject("Roads");
    // Two links make no junction, three get the triple assembly and five the fourth one.
    for (const std::size_t links : {2, 3, 5})
        generator.VehicleNodesContainer->AddChild(std::to_string(links)).Add<Node>().NodeLinks.resize(links);
    generator.TripleTrafficLights = {"Triple", [](Object&) {}};
    generator.FourthTrafficLights = {"Fourth", [](Object&) {}};
    generator.GenerateTrafficLightsPacks();
    const Object& container = *FindObject("Traffic Lights");
    ASSERT_EQ(container.ChildCount(), 2);
    EXPECT_EQ(container.Child(0).Name(), "3_Triple(Clone)");
    EXPECT_EQ(container.Child(1).Name(), "5_Fourth(Clone)");

    generator.WorkpieceName = "Foot";
    generator.ConfigurateWorkpiecePrefab = {"Light", [](Object& root) {
                                                content::traffic::Signal().BuildOn(root);
                                                root.AddChild("Foot", kRight, Euler(0.f, 30.f, 0.f));
                                            }};
    CreateObject("Foot");
    const Object& placeholder = CreateObject("Foot", {5.f, 0.f, 9.f}, Euler(0.f, 90.f, 0.f));
    generator.GenerateTrafficLightsOnWorkpiece();
    ASSERT_EQ(container.ChildCount(), 2);
    EXPECT_EQ(container.Child(0).Get<TrafficLight>()->CurrentColor(), Green);
    EXPECT_EQ(container.Child(1).Get<TrafficLight>()->CurrentColor(), Red);
    const Object& foot = *container.Child(1).FindChild("Foot");
    // Foot itself is turned by 30 degrees in the prefab, so the root has to turn by 90 - 30 = 60
    // for Foot to match the placeholder.
    EXPECT_LT(Distance(foot.Position(), placeholder.Position()) + Distance(foot.Forward(), kRight), 0.001f);
    EXPECT_FALSE(placeholder.IsActive());

    Destroy(container.Child(0).FindChild("StopBox"));
    game.RunFrames();
    TrafficLightsGenerator::ClearTrafficLightsLinks();
    EXPECT_EQ(container.Child(0).Get<TrafficLight>()->LightAndObjects[0].Objects.size(), 1u);
}

}  // namespace
