/*
 * Builds the shared state on first access, through a factory lambda inside a member function,
 * since the constructor is private.
 */
#include "game/core/scene_flow/m_application.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/host/platform.h"

namespace game {

using namespace engine;

MApplication::MApplication() {
    platform::KeepScreenAwake();
    log::Info("MApplication initialization performed.");
}

MApplication& MApplication::instance() {
    static PerRun<MApplication> _instance{[] { return MApplication{}; }};
    return *_instance;
}

}  // namespace game
