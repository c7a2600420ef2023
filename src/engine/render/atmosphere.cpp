/*
 * Tracks the atmosphere in force: the one enabled last takes over `current`, the writing accessor
 * creates one when there is none, and the reading accessor falls back to a shared neutral
 * instance.
 */
#include "engine/render/atmosphere.h"

#include "engine/render/internal/parameters.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

Ref<Atmosphere> current;
PerRun<Atmosphere> neutral;

}  // namespace

void Sky::SetNumber(Symbol parameter, float value) {
    detail::RequireParameter(parameter, {"_Rotation"});
    rotation = value;
}

Atmosphere& Atmosphere::Current() {
    if (!current) current = CreateObject("Atmosphere").Add<Atmosphere>();
    return *current;
}

const Atmosphere& Atmosphere::CurrentOrNeutral() {
    return current ? *current : *neutral;
}

void Atmosphere::OnEnable() {
    current = this;
}

}  // namespace engine
