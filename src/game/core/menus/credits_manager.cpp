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
    textLifeTime = way / ScrollSpeed * time::Delta();
}

void CreditsManager::AddMusicTitles() {
    const Ref<game::BackgroundMusic> music = game::BackgroundMusic::instance;
    const Asset<SoundClip> playing = music ? music->GetAudioSource()->Clip() : nullptr;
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
    currentLineIndex = 0;
    waitTimer = 0.f;
    CreateNextLine();
}

void CreditsManager::OnDisable() {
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
    if (++currentLineIndex < CreditsLines.size()) return;
    currentLineIndex = 0;
    waitTimer = WaitTimeAfterFinishedLines;
}

void CreditsManager::CreateNewStringLine(std::string_view newString) {
    Object& line = Spawn(TextSample, CreditsPanel);
    lastInitedText = ui::Box::Of(line).SetOffset(StartTextPosition->Offset());
    initedTexts.push_back({line.Get<ui::Text>(), time::Now()});
    initedTexts.back().text->SetValue(newString);
}

void CreditsManager::Roll() {
    constexpr float kFaded = 0.1f;
    for (const Line& line : initedTexts) {
        line.text->Self().Move(line.text->Self().Up() * ScrollSpeed);
        line.text->color.a = 1.f - (time::Now() - line.createdAt) / textLifeTime;
    }
    if (initedTexts.empty() || initedTexts.front().text->color.a >= kFaded) return;
    Destroy(initedTexts.front().text->Self());
    initedTexts.erase(initedTexts.begin());
}

}  // namespace KavoGame::GlobalComponent
