#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine::ui {
class Box;
class Text;
}  // namespace engine::ui

namespace KavoGame::GlobalComponent {

/// Rolls the credits, followed by the titles of the music, over and over.
class CreditsManager final : public engine::Component {
public:
    static constexpr float WaitTimeAfterFinishedLines = 3.f;  // seconds

    std::vector<std::string> CreditsLines;
    /// Pixels a frame.
    float ScrollSpeed = 0.f;
    /// A line, with a text on its root. Its height is the spacing.
    engine::Template TextSample;
    /// Where a line appears, and where it has faded.
    engine::Ref<engine::ui::Box> StartTextPosition, EndTextPosition;
    engine::Ref<engine::Object> CreditsPanel;
    /// May be empty.
    engine::Template RadioManagerPrefub;

private:
    struct Line {
        engine::Ref<engine::ui::Text> text;
        float createdAt;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void AddMusicTitles();
    bool HasRoomForNextLine() const;
    void CreateNextLine();
    void CreateNewStringLine(std::string_view newString);
    void Roll();

    float textLifeTime = 0.f;
    engine::Ref<engine::ui::Box> lastInitedText;
    std::size_t currentLineIndex = 0;
    float waitTimer = 0.f;
    std::vector<Line> initedTexts;
};

}  // namespace KavoGame::GlobalComponent
