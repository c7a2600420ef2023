#pragma once

#include <array>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "engine/base/enum_names.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace engine::ui {
class Box;
}

namespace KavoGame::GlobalComponent {

/// Each kind has its own wording and colour.
enum class MessageType {
    Money,
    HealthPack,
    Gun,
    Bullets,
    QuestItem,
    QuestStart,
    QuestFinished,
    QuestFailed,
    SitInCar,
    AddQuestTime,
    RadioName,
};

/// The HUD's feed of short coloured lines. They appear one after another, and all its times are game time. Its object
/// must stay active, or the lines that show are never taken away.
class InGameLogManager final : public engine::Component {
public:
    /// Throws when the scene has none.
    static InGameLogManager& Instance();

    /// Queues a line: the kind's wording around `specificString`. It is dropped when the pool has no line left.
    void RegisterNewMessage(MessageType messageType, std::string_view specificString);
    /// Takes a line that shows away now.
    void RemoveMessageImmediate(engine::Ref<engine::Object> message);
    /// Whether a queued line would be shown now.
    bool LogFree() const;

    /// A line, with a `ui::Text` on its root.
    engine::Template TextSample;
    /// The lines' parent. They all start at one place, so it needs a layout.
    engine::Ref<engine::Object> InGameLogPanel;
    engine::Ref<engine::ui::Box> StartTextPosition;
    /// The line that reaches this count pushes the oldest out, so one fewer is ever seen.
    int MaxMessageCount = 4;
    /// The least seconds between two lines.
    float StartedShowTime = 0.f;
    float MessageLifeTime = 0.f;

private:
    static constexpr std::size_t kMessageTypes = engine::kMembersOf<MessageType>.size();

    void OnCreate() override;
    void OnFrame() override;

    void ShowNextMessage();
    engine::Routine RemoveWhenOld(engine::Ref<engine::Object> message);

    static inline engine::Ref<InGameLogManager> instance;

    std::deque<engine::Ref<engine::Object>> messageStack;   // queued, oldest first
    std::deque<engine::Ref<engine::Object>> showedMessage;  // on screen, oldest first
    std::unordered_map<engine::Ref<engine::Object>, engine::RunningRoutine> removals;
    float lastMessageShowedTime = 0.f;
    // The wording and the colour of each kind
    std::array<std::string_view, kMessageTypes> messagePresets{};
    std::array<engine::Color, kMessageTypes> colorPresets{};
};

}  // namespace KavoGame::GlobalComponent
