/*
 * Feeds short coloured messages to the HUD from a pool of text lines. Registering a message takes
 * a line, fills it in and queues it hidden; OnFrame then shows queued lines one by one. A shown
 * line leaves when its timer ends or when too many are on screen, and both ways end in
 * RemoveMessageImmediate, which hands it back to the pool.
 */
#include "game/core/in_game_log_manager.h"

#include <array>
#include <stdexcept>

#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/core/pool/pool_manager.h"

namespace KavoGame::GlobalComponent {
namespace {

using namespace engine;

struct Preset {
    std::string_view wording;
    Color color;
};

// The position is the key: a row serves the MessageType with the same number, so both lists must
// keep one order. With a row too few this still compiles, and the last kind gets an empty wording.
constexpr std::array<Preset, kMembersOf<MessageType>.size()> kPresets{{
    {"{0}$", {0.8f, 1.f, 0.8f}},            // Money
    {"+{0}HP", {1.f, 0.8f, 0.8f}},          // HealthPack
    {"{0}", {0.7f, 0.4f, 0.7f}},            // Gun
    {"{0} ammo", {0.8f, 0.8f, 0.8f}},       // Bullets
    {"{0}", {0.8f, 0.8f, 1.f}},             // QuestItem
    {"'{0}' starting.", {1.f, 1.f, 0.8f}},  // QuestStart
    {"'{0}' complete!", {1.f, 1.f, 0.8f}},  // QuestFinished
    {"'{0}' failed!", {1.f, 0.f, 0.f}},     // QuestFailed
    {"{0}", {1.f, 0.8f, 0.1f}},             // SitInCar
    {"+{0} seconds", {1.f, 0.5f, 0.5f}},    // AddQuestTime
    {"{0}", {0.f, 0.5f, 1.f}},              // RadioName
}};

}  // namespace

void InGameLogManager::OnCreate() {
    // The manager created last takes over.
    instance = this;
    for (std::size_t type = 0; type < kPresets.size(); ++type) {
        messagePresets.at(type) = kPresets.at(type).wording;
        colorPresets.at(type) = kPresets.at(type).color;
    }
}

InGameLogManager& InGameLogManager::Instance() {
    if (!instance) throw std::logic_error("InGameLogManager is not initialized");
    return *instance;
}

void InGameLogManager::RegisterNewMessage(MessageType messageType, std::string_view specificString) {
    // The line is taken when the message is queued, not when it is shown, so waiting messages use
    // up the pool too.
    const Ref<ui::Text> line = PoolManager::Instance()->GetFromPool<ui::Text>(TextSample);
    if (!line) return;

    Object& message = line->Self();
    message.SetParent(InGameLogPanel, Keep::LocalPose);
    message.SetLocalScale(kOne);

    const auto type = static_cast<std::size_t>(messageType);
    // The wording is picked at run time, so fmt cannot check it while compiling; a malformed one
    // throws here. Bullets with "30" gives "30 ammo".
    line->SetValue(fmt::format(fmt::runtime(messagePresets.at(type)), specificString));
    line->color = colorPresets.at(type);

    message.SetActive(false);
    messageStack.emplace_back(message);
}

bool InGameLogManager::LogFree() const {
    // The comparison is strict, so even with StartedShowTime at 0 the next line waits until game
    // time has moved on.
    return time::Now() > lastMessageShowedTime + StartedShowTime;
}

void InGameLogManager::OnFrame() {
    if (!messageStack.empty() && LogFree()) ShowNextMessage();
    // This runs after the new line is shown: with a maximum of 4, the fourth line appears and the
    // oldest leaves in the same frame, which leaves three.
    if (std::ssize(showedMessage) >= MaxMessageCount) RemoveMessageImmediate(showedMessage.front());
}

void InGameLogManager::ShowNextMessage() {
    const Ref<Object> message = messageStack.front();
    messageStack.pop_front();
    ui::Box::Of(*message).SetOffset(StartTextPosition->Offset());
    message->SetActive(true);
    showedMessage.push_back(message);

    // The running timer is kept under its line, so that an early removal can find and stop it.
    if (removals.try_emplace(message, Run(RemoveWhenOld(message))).second) {
        lastMessageShowedTime = time::Now();
    } else {
        log::Warning("InGameLogManager: Unexpected logic, skipping message: {}", message->Get<ui::Text>()->Value());
    }
}

Routine InGameLogManager::RemoveWhenOld(Ref<Object> message) {
    co_await Seconds(MessageLifeTime);
    RemoveMessageImmediate(message);
}

// The Ref is taken by value because OnFrame passes the front of showedMessage, an element that the
// erase below destroys.
void InGameLogManager::RemoveMessageImmediate(Ref<Object> message) {
    std::erase(showedMessage, message);
    if (const auto removal = removals.extract(message))
        removal.mapped().Stop();  // the line may soon say something else
    PoolManager::Instance()->ReturnToPool(message);
}

}  // namespace KavoGame::GlobalComponent
