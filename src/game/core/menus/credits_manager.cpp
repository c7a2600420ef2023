/*
 * Scrolls a repeating list of text lines up the screen. Creation extends the list with music
 * titles and works out how long a line lives, and enabling starts again from the first line. A
 * frame adds a line when there is room, then moves and fades the live ones. `initedTexts` holds
 * those oldest first, and the newest decides when the next may appear.
 */
#include "game/core/menus/credits_manager.h"

#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/core/sound/background_music.h"
#include "game/world/radio_manager.h"

namespace KavoGame::GlobalComponent {

using namespace engine;

void CreditsManager::OnCreate() {
    CreditsLines.insert(CreditsLines.end(), {" ", "Used music:"});
    AddMusicTitles();
    CreditsLines.emplace_back(" ");

    const float way = Distance(StartTextPosition->ScreenRect().Center(), EndTextPosition->ScreenRect().Center());
    // Frames needed for the way, times the length of the current frame: 600 pixels at 2 a frame
    // and 0.02 s give 300 frames, or 6 seconds.
    textLifeTime = way / ScrollSpeed * time::Delta();
}

void CreditsManager::AddMusicTitles() {
    const Ref<game::BackgroundMusic> music = game::BackgroundMusic::instance;
    const Asset<SoundClip> playing = music ? music->GetAudioSource()->Clip() : nullptr;
    // A clip implies that `music` is set, so `music->Clips` below needs no check of its own.
    if (!playing) return;

    CreditsLines.emplace_back(playing->Name());
    const auto addOthers = [&](const std::vector<Asset<SoundClip>>& clips) {
        for (const Asset<SoundClip>& clip : clips) {
            if (clip->Name() != playing->Name()) CreditsLines.emplace_back(clip->Name());
        }
    };
    addOthers(music->Clips);
    if (!RadioManagerPrefub) return;
    for (const auto& station : RadioManagerPrefub.Prototype().Get<RadioManager>()->RadioStations)
        addOthers(station.AudioClips);
}

void CreditsManager::OnEnable() {
    lastInitedText = nullptr;
    currentLineIndex = 0;
    waitTimer = 0.f;
    CreateNewStringLine(CreditsLines.at(0));
    currentLineIndex = 1;
}

void CreditsManager::OnDisable() {
    // The member is emptied before the lines are destroyed, so the next enabling starts with no
    // old entries.
    for (const Line& line : std::exchange(initedTexts, {})) {
        if (line.text) Destroy(line.text->Self());
    }
}

void CreditsManager::OnFrame() {
    if (waitTimer > 0.f) {
        waitTimer -= time::Delta();
    } else if (HasRoomForNextLine()) {
        CreateNextLine();
    }
    Roll();
}

bool CreditsManager::HasRoomForNextLine() const {
    return !lastInitedText ||
           Distance(lastInitedText->Offset(), StartTextPosition->Offset()) > lastInitedText->Size().y;
}

void CreditsManager::CreateNextLine() {
    CreateNewStringLine(CreditsLines[currentLineIndex]);
    // With five lines, the step from 4 to 5 ends the pass: the index wraps to 0 and the pause
    // begins, while the lines on screen keep rolling.
    if (++currentLineIndex < CreditsLines.size()) return;
    currentLineIndex = 0;
    waitTimer = WaitTimeAfterFinishedLines;
}

void CreditsManager::CreateNewStringLine(std::string_view newString) {
    Object& line = Spawn(TextSample, CreditsPanel);
    lastInitedText = ui::Box::Of(line);
    line.SetLocalScale(kOne);
    lastInitedText->SetOffset(StartTextPosition->Offset());
    line.Get<ui::Text>()->SetValue(newString);
    initedTexts.push_back({line.Get<ui::Text>(), time::Now()});
}

void CreditsManager::Roll() {
    constexpr float kFaded = 0.1f;
    for (auto line = initedTexts.begin(); line != initedTexts.end(); ++line) {
        ui::Text& text = *line->text;
        text.Self().Move(text.Self().Up() * ScrollSpeed);
        text.color.a = 1.f - (time::Now() - line->createdAt) / textLifeTime;
        // The fade runs from 1 to 0 over the lifetime, so a line goes after nine tenths of it: 5.4
        // of 6 seconds.
        if (text.color.a >= kFaded) continue;
        Destroy(text.Self());
        initedTexts.erase(line);
        return;  // the lines after it stand still for this frame
    }
}

}  // namespace KavoGame::GlobalComponent
