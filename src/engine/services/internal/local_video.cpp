#include <utility>

#include "engine/base/per_run.h"
#include "engine/input/internal/devices.h"
#include "engine/scene/time.h"
#include "engine/services/internal/local_services.h"
#include "engine/services/local.h"
#include "engine/services/rewarded_video.h"

namespace engine::services {
namespace {

using detail::AnswerLater;

/// Shows the game's own trailer.
class LocalVideo final : public RewardedVideo {
public:
    void Start(std::string_view) override { started = true; }
    void Show() override {
        AnswerLater([this] { Begin(); });
    }

    void Update() {
        if (showing) Play();
        if (const bool available = IsAvailable(); std::exchange(announcedAvailable, available) != available)
            AnswerLater([this, available] { availabilityChanged(available); });
    }

private:
    struct Showing {
        float beganAt;  // in real time
        float timeScale;
    };

    bool IsAvailable() const { return started && !showing && !Faults().offline && !Faults().noVideo; }

    void Begin() {
        if (!IsAvailable()) return showFailed("No video is ready");
        if (Faults().videoFailsToShow) return showFailed("The video did not play");

        showing = {.beganAt = time::RealNow(), .timeScale = time::Scale()};
        time::SetScale(0.f);
        detail::Devices::Get().pointingOnly = true;
        impressionMade({.platform = "local", .network = "house", .placement = "trailer", .instanceName = "rewarded"});
    }

    void Play() {
        if (time::Scale() > 0.f) {  // the game's own wish, which has to wait for the end
            showing->timeScale = time::Scale();
            time::SetScale(0.f);
        }
        if (time::RealNow() - showing->beganAt < kVideoLength) return;
        End();
        AnswerLater([this] { rewardGranted(); });
    }

    void End() {
        time::SetScale(showing->timeScale);
        detail::Devices::Get().pointingOnly = false;
        showing.reset();
    }

    bool started = false;
    bool announcedAvailable = false;
    std::optional<Showing> showing;
};

PerRun<LocalVideo> video;

}  // namespace

RewardedVideo& Videos() {
    return *video;
}

}  // namespace engine::services

void engine::detail::UpdateLocalVideo() {
    services::video->Update();
}
