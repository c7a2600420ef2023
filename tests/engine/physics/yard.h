/*
 * Inline helpers that build blocks, ground, bodies and a box mesh for physics tests, and
 * components that run a test's own code or record events. The builders call CreateObject without
 * naming a scene, so tests make their Sandbox first.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/scene.h"
#include "support/sandbox.h"

// What the tests of the physics build their scenes from.
namespace yard {

using namespace engine;

inline Object& Block(std::string name, Vec3 center, Vec3 size, Quat rotation = kNoRotation) {
    Object& block = CreateObject(std::move(name), center, rotation);
    block.Add<BoxCollider>(size);
    return block;
}

/// Its top passes through the origin.
inline Object& Ground(Quat tilt = kNoRotation) {
    // The centre lies 1 m down along the tilted normal, half the thickness of 2, so the surface
    // meets the origin at any tilt.
    return Block("Ground", tilt * kDown, {8000.f, 2.f, 8000.f}, tilt);
}

/// Not interpolated, so that a test reads the result of the last step.
inline Body& AddBody(Object& object, float mass = 1.f) {
    return object.Add<Body>(mass).SetInterpolated(false);
}

inline Body& Crate(Vec3 center, float mass = 1.f) {
    return AddBody(Block("Crate", center, kOne), mass);
}

inline Asset<const MeshData> BoxMesh(Vec3 size) {
    auto mesh = std::make_shared<MeshData>();
    // Bits 0, 1 and 2 of i pick the x, y and z side. For size {2, 4, 6}, corner 5 (binary 101) is
    // (1, -2, 3).
    for (int i = 0; i < 8; ++i) mesh->vertices.push_back({(Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f) * size});
    // Two triangles a face, wound so that the cross product of their edges points outward.
    mesh->indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2,
                     1, 3, 7, 1, 7, 5, 2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4};
    return mesh;
}

class EveryStep final : public Component {
public:
    // What the function captures by reference must outlive this component.
    explicit EveryStep(std::function<void()> function) : call(std::move(function)) {}

private:
    void OnStep() override { call(); }
    std::function<void()> call;
};

class EveryFrame final : public Component {
public:
    explicit EveryFrame(std::function<void()> function) : call(std::move(function)) {}

private:
    void OnFrame() override { call(); }
    std::function<void()> call;
};

/// Writes down whom its object meets and leaves.
class Witness final : public Component {
public:
    std::function<void(const Contact&)> onContact = [](const Contact&) {};
    std::function<void()> onOverlap = [] {};
    // Counts contacts and triggers together, and Take does not reset it.
    int stays = 0;

    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    void OnContactEnter(const Contact& contact) override {
        events.push_back("hit " + contact.other.Self().Name());
        onContact(contact);
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactExit(const Contact& contact) override { events.push_back("left " + contact.other.Self().Name()); }
    void OnTriggerEnter(Collider& other) override {
        events.push_back("enter " + other.Self().Name());
        onOverlap();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Self().Name()); }

    std::vector<std::string> events;
};

MATCHER_P2(IsAbout, wanted, tolerance, "") {
    *result_listener << fmt::format("is ({}, {}, {}), not ({}, {}, {})", arg.x, arg.y, arg.z, wanted.x, wanted.y,
                                    wanted.z);
    return Distance(arg, wanted) <= tolerance;
}

}  // namespace yard
