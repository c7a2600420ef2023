#pragma once

#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/clip.h"

namespace engine {

/// Plays one clip at a time, for things too simple for a state machine. It sends events, but gives no root motion. A
/// clip that does not loop leaves things as they are at its end. Deactivating the object stops it.
class ClipPlayer final : public Animated {
public:
    static constexpr float kUsualFade = 0.3f;  // seconds

    /// `clips` are those that can be asked for by name; an unknown name is a logged error.
    explicit ClipPlayer(std::vector<Clip> clips = {});
    ~ClipPlayer() override;

    /// These forget the queue. Asking for the clip that is playing lets it play on, so they can be called every frame.
    void Play(const Clip& clip) { CrossFade(clip, 0.f); }
    void Play(Symbol name) { CrossFade(name, 0.f); }
    /// Plays it without looping, and stays at its end however often it is asked for.
    void PlayOnce(const Clip& clip);
    void CrossFade(const Clip& clip, float seconds = kUsualFade);
    void CrossFade(Symbol name, float seconds = kUsualFade);
    /// Plays it when everything before it has ended, which a loop never does; at once if nothing plays.
    void Queue(Symbol name);
    void Stop();

    bool IsPlaying() const;
    bool IsPlaying(Symbol name) const;

private:
    struct Playback;

    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;

    const Clip* Find(Symbol name) const;
    void Begin(const Clip& clip, bool loops, float fade);

    std::vector<Clip> clips;
    std::vector<Clip> queue;
    std::unique_ptr<Playback> playback;
};

}  // namespace engine
