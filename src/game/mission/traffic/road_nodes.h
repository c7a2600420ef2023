#pragma once

#include <array>

#include "engine/scene/object.h"

// The roads of "GamePlay": chains of nodes along their centre lines, which meet in junctions.
namespace game {

enum class TrafficMode { Go = 1, Wait, Stop };

/// A point of a road. Its object is named by its place in the chain, from "1".
class Node final : public engine::Component {
public:
    // Values of `nodeState`
    static constexpr engine::Symbol kPreviousPoint = "PreviousPoint";
    static constexpr engine::Symbol kNextPoint = "NextPoint";
    // Values of `mode`
    static constexpr engine::Symbol kTwoWay = "TwoWay";
    static constexpr engine::Symbol kOneWay = "OnWay";

    /// At the ends of the chain, one of these is a junction.
    engine::Ref<engine::Object> previousNode, nextNode;
    /// How far from the centre line a car may drive, in metres.
    float widthDistance = 3.f;
    /// Which end of the chain this is, if it is one. Cars that came from the other end obey its `trafficMode`.
    engine::Symbol nodeState;
    engine::Symbol mode = kTwoWay;
    TrafficMode trafficMode = TrafficMode::Go;
    /// Whether a junction's lights rule it.
    bool trafficNode = false;
};

/// The parent of a chain. It makes the whole road one-way or two-way, as its first node is.
class VehiclePath final : public engine::Component {
    void OnStart() override;
};

/// A junction, with its lights if it has any.
class WaysControl final : public engine::Component {
public:
    static constexpr float kChangeOver = 3.f;  // seconds of yellow

    struct Way {
        /// The end of a road.
        engine::Ref<Node> node;
        bool isTwoWay = false;
    };

    /// The first `ways` of them are in use. Unless told otherwise, only the last leads onto a two-way road.
    std::array<Way, 4> waysConnected{{{}, {}, {}, {.isTwoWay = true}}};
    int ways = 1;

    /// Whether it has lights. They stand still while the hero is far away.
    bool TCActive = false;
    /// For each group of lights, a bit for each of its exits.
    std::array<int, 3> trafficNumbers{};
    /// How many groups take turns, and whose turn it is, from 1.
    int TrafficWays = 2;
    int TrafficNumber = 1;
    /// Seconds of green.
    float TrafficTime = 0.f;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void CountDown();
    void ApplyLights();

    float TrafficTimer = 0.f;
    float TrafficWaitTimer = kChangeOver;
};

/// Shows a node's `trafficMode`, unless the hero is too far away to see it.
class TrafficLight final : public engine::Component {
public:
    engine::Ref<Node> currentNode;
    engine::Ref<engine::Object> redLight, yellowLight, greenLight;

private:
    void OnFrame() override;
};

}  // namespace game
