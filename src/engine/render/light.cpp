/*
 * Lists the lights that are enabled: each adds itself in OnEnable and takes itself out in
 * OnDisable.
 */
#include "engine/render/light.h"

#include "engine/base/per_run.h"

namespace engine {
namespace {

PerRun<Registry<Light>> lights;

}  // namespace

std::span<Light* const> Light::Running() {
    return lights->Items();
}

void Light::OnEnable() {
    lights->Add(*this);
}

void Light::OnDisable() {
    lights->Remove(*this);
}

}  // namespace engine
