#pragma once

#include <array>
#include <string>

#include "engine/math/color.h"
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
    /// The name of its path, and whether it is the first or the last of it. None of these is read.
    std::string parentPath;
    bool firistNode = false;
    bool lastNode = false;
    /// How an editor would draw it; the game does not.
    engine::Color nodeColor = engine::kWhite;
};

/// The parent of a chain. It makes the whole road one-way or two-way, as its first node is.
class VehiclePath final : public engine::Component {
public:
    /// Its first child, as it starts.
    engine::Ref<Node> firstNode;
    /// Not read.
    engine::Ref<Node> nodeComponent;
    /// How an editor would draw it; the game does not.
    engine::Color pathColor = engine::kWhite;

private:
    void OnStart() override;
};

/// A junction, with its lights if it has any.
class WaysControl final : public engine::Component {
public:
    static constexpr float kChangeOver = 3.f;  // seconds of yellow

    /// The exit of that number, from 1, and whether it leads onto a two-way road (1) or a one-way road (0).
    engine::Ref<engine::Object>& Way(int number);
    int& WayMode(int number);

    /// The first `ways` exits are in use.
    int ways = 1;
    /// The first node of each exit. Unless told otherwise, only the last leads onto a two-way road.
    engine::Ref<engine::Object> way1, way2, way3, way4;
    int way1Mode = 0, way2Mode = 0, way3Mode = 0, way4Mode = 1;
    /// One name for each exit that there can be.
    std::array<engine::Symbol, 4> trafficMode{"Way1", "Way2", "Way3", "Way4"};
    /// Metres; not used.
    float stopDistance = 4.f;
    /// The nodes of the exits, found as it starts.
    std::array<engine::Ref<Node>, 4> waysConnected;

    /// Whether it has lights. They stand still while the hero is far away.
    bool TCActive = false;
    /// For each group of lights, a bit for each of its exits.
    std::array<int, 3> trafficNumbers{};
    /// How many groups take turns, and whose turn it is, from 1.
    int TrafficWays = 2;
    int TrafficNumber = 1;
    /// Seconds of green.
    float TrafficTime = 0.f;
    /// Seconds of green left, and then of the change-over.
    float TrafficTimer = 0.f;
    float TrafficWaitTimer = kChangeOver;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void CountDown();
    void ApplyLights();
};

/// Shows a node's `trafficMode`, unless the hero is too far away to see it.
class TrafficLight final : public engine::Component {
public:
    /// A node with a `Node`.
    engine::Ref<engine::Object> currentNode;
    engine::Ref<engine::Object> redLight, yellowLight, greenLight;
    /// That of `currentNode`, as it starts.
    engine::Ref<Node> nodeComponent;

private:
    void OnStart() override { nodeComponent = currentNode->Get<Node>(); }
    void OnFrame() override;
};

}  // namespace game
