/*
 * Plays clips on a stack of fades, with the one asked for last on top. Requests push onto the
 * stack or wait in the queue; the frame update then starts a waiting clip, moves the fades and
 * playheads on, and hands the weighted clips to the rig. Events go out at the very end.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/internal/fade_stack.h"
#include "engine/animation/internal/rig.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace engine {

struct ClipPlayer::Playback {
    struct Playing {
        Clip clip;
        // Kept apart from the clip's own setting, which `PlayOnce` overrides.
        bool loops;
        detail::Playhead playhead;

        bool HasEnded() const { return !loops && playhead.Phase() >= 1.f; }
    };

    detail::FadeStack<Playing> stack;
    Asset<const Skeleton> skeleton;  // of the last clip that had one
};

ClipPlayer::ClipPlayer(std::vector<Clip> named) : clips(std::move(named)), playback(std::make_unique<Playback>()) {}

// Defined here because `Playback` is incomplete in the header.
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::PlayOnce(const Clip& clip) {
    queue.clear();
    auto& stack = playback->stack;
    // Does not ask whether the clip has ended, as `CrossFade` does, so repeated calls never
    // restart it.
    if (stack.IsEmpty() || stack.Newest().clip != clip) return Begin(clip, false, 0.f);
    stack.Newest().loops = false;
}

void ClipPlayer::CrossFade(const Clip& clip, float seconds) {
    queue.clear();
    if (!IsPlaying() || playback->stack.Newest().clip != clip) Begin(clip, clip.Loops(), seconds);
}

void ClipPlayer::CrossFade(Symbol name, float seconds) {
    if (const Clip* clip = Find(name)) CrossFade(*clip, seconds);
}

void ClipPlayer::Queue(Symbol name) {
    const Clip* clip = Find(name);
    if (!clip) return;
    // A waiting clip counts too: between the end of one clip and the next `Animate`, a newcomer
    // must not overtake the queue.
    if (IsPlaying() || !queue.empty()) return queue.push_back(*clip);
    Begin(*clip, clip->Loops(), 0.f);
}

void ClipPlayer::Stop() {
    queue.clear();
    playback->stack.Clear();
}

bool ClipPlayer::IsPlaying() const {
    return !playback->stack.IsEmpty() && !playback->stack.Newest().HasEnded();
}

bool ClipPlayer::IsPlaying(Symbol name) const {
    return IsPlaying() && playback->stack.Newest().clip.Name() == name;
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    rig->Bind(Self(), playback->skeleton);
}

void ClipPlayer::OnDisable() {
    Animated::OnDisable();
    // Still being enabled means that the object was deactivated. A disabled component keeps its
    // stack and can play on later.
    if (IsEnabled()) Stop();
}

void ClipPlayer::Animate(float seconds) {
    if (!IsPlaying() && !queue.empty()) {
        Begin(queue.front(), queue.front().Loops(), 0.f);
        // Only now, since `Begin` works on a reference to this element.
        queue.erase(queue.begin());
    }
    auto& stack = playback->stack;
    if (!IsPlaying() && !stack.IsFading()) return;

    // Fades grow older even when the clips run backwards.
    stack.Advance(std::abs(seconds));
    const Clip heard = stack.Newest().clip;  // keeps the events alive, whatever their handlers play
    for (auto& entry : stack.Entries()) {
        auto& [clip, loops, playhead] = entry.playing;
        const bool isNewest = &entry.playing == &stack.Newest();
        playhead.Advance(seconds / clip.Seconds(), loops,
                         isNewest ? heard.Data().events : std::span<const detail::ClipEvent>{}, events);
        rig->Add(clip.Data(), playhead.Within(loops), entry.weight);
    }
    rig->EndLayer();
    rig->Apply(Self());
    // Last, because a handler may play or stop clips, which changes the entries that the loop
    // above walks through.
    SendEvents();
}

const Clip* ClipPlayer::Find(Symbol name) const {
    const auto found = std::ranges::find(clips, name, &Clip::Name);
    if (found != clips.end()) return &*found;
    log::Error("{}: the clip player has no clip \"{}\"", Self().Path(), name.Text());
    return nullptr;
}

void ClipPlayer::Begin(const Clip& clip, bool loops, float fade) {
    const auto& frames = clip.Data().frames;
    if (frames && frames->skeleton != playback->skeleton) {
        playback->skeleton = frames->skeleton;
        rig->Bind(Self(), playback->skeleton);
    }
    // A fade of 0 drops the older entries at once. With 0.3 seconds, the new clip has half the
    // weight after 0.15.
    playback->stack.Push({clip, loops}, fade);
}

}  // namespace engine
