#pragma once

#include <array>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/math/color.h"
#include "game/camera_input/utils/compatibility.h"

namespace KavoGame::Character::Utils {

namespace Debug {

void Assert(bool condition, std::string_view message);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    engine::log::Info(format, std::forward<Args>(args)...);
}

/// The text of one value, as it is.
template <class T>
void Log(const T& arg) {
    engine::log::Info("{}", arg);
}

/// The log is a file that is only added to, so there is nothing to clear.
inline void ClearLog() {}

/// The middle of the object's rigid meshes, else of its first skinned one, else its position.
engine::Vec3 GetCentroid(engine::Object& object);

using Compatibility::Destroy;
using Compatibility::EnableCollider;
using Compatibility::IsActive;
using Compatibility::SetActive;
using Compatibility::SetVisible;

}  // namespace Debug

/// Shows coloured spheres for some frames, from a small pool.
class DebugDraw final : public engine::Component {
public:
    static inline engine::PerRun<bool> Enabled{[] { return true; }};

    static DebugDraw& Instance();
    /// When all spheres are in use, it takes the one that is nearest its end. A sphere made new keeps its size of 1.
    static void Sphere(engine::Vec3 position, float scale, engine::Color color, int frames);

private:
    struct DbgObject {
        engine::Ref<engine::Object> obj;
        int timer = 0;  // frames left
    };

    void OnCreate() override;
    void OnFrame() override;

    static inline engine::Ref<DebugDraw> instance;
    engine::Ref<engine::Object> debugRoot;
    std::array<DbgObject, 20> dbgObjects;
};

}  // namespace KavoGame::Character::Utils
