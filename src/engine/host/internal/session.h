#pragma once

#include "engine/host/application.h"

namespace engine::detail {

/// The state behind `screen::`, `platform::` and `calendar::`.
struct Session {
    static Session& Get();

    Host* host = nullptr;
    Launch launch;
    ServiceScreens serviceScreens;
    bool wantsToQuit = false;
};

/// Throws outside a run.
Host& CurrentHost();

}  // namespace engine::detail
