#pragma once

#include <string>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace game {

/// One of the game's own full-screen ads. It can be closed only after a few seconds of real time.
class OfflineAdsFullscreen : public engine::Component {
public:
    void ShowAd();
    /// Hides this panel and all others under its parent. The parent stays on, so it must block no presses.
    void CloseButtonClick();
    /// The panel itself was pressed.
    virtual void Click() {}

    engine::Ref<engine::Object> CloseButton;

private:
    void OnFrame() override;

    float timeToEnableCoseButton = 0.f;  // real time
};

/// An ad that opens an outside address when it is pressed.
class ExternalLinkFullscreen final : public OfflineAdsFullscreen {
public:
    void Click() override;

    std::string ExternalLink;
};

/// Keeps the first ads interface for the whole run, and destroys later ones.
class AdsPrefabController final : public engine::Component {
    void OnCreate() override;

    static inline engine::PerRun<bool> created;
};

}  // namespace game
