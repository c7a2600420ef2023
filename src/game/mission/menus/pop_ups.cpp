/*
 * Drives the menu's yes-or-no dialog and the tile that advertises another game. The dialog is one
 * shared object: Ask clears the old answer, fills in texts and actions, and only then shows it.
 * The tile rings at random intervals, opens a store page when pressed, and takes its picture from
 * the profile folder.
 */
#include "game/mission/menus/pop_ups.h"

#include "engine/animation/animator.h"
#include "engine/host/platform.h"
#include "engine/math/random.h"
#include "engine/render/texture.h"
#include "engine/services/configuration.h"
#include "engine/services/device.h"
#include "engine/storage/files.h"
#include "engine/ui/ui.h"

namespace game {

using namespace engine;

void MainMenuPopUp::OnStart() {
    Dialog->SetActive(false);
    if (instance) {
        Destroy(*this);
    } else {
        instance = *this;
    }
    positiveButton->Clicked.Add(*this, &MainMenuPopUp::PositiveButtonCallBack);
    negativeButton->Clicked.Add(*this, &MainMenuPopUp::NegativeButtonCallBack);
}

void MainMenuPopUp::SetPopUpDetails(std::string popUpName, std::string heading, std::string positiveButtonText,
                                    std::string negativeButtonText, std::string instruction, Action positiveCall,
                                    Action negativeCall) {
    const auto label = [](ui::Button& button) { return button.Self().GetInChildren<ui::Text>(); };
    Dialog->SetName(std::move(popUpName));
    headingText->SetValue(heading);
    instructionText->SetValue(instruction);
    label(*positiveButton)->SetValue(positiveButtonText);
    label(*negativeButton)->SetValue(negativeButtonText);

    positiveButton->Clicked.Add(std::move(positiveCall));
    positiveButton->Clicked.Add(*this, &MainMenuPopUp::PositiveButtonCallBack);
    negativeButton->Clicked.Add(negativeCall ? negativeCall : Action{*this, &MainMenuPopUp::NegativeButtonCallBack});
}

void MainMenuPopUp::ResetPopup() {
    positiveButton->Clicked.Clear();
}

void MainMenuPopUp::Ask(const std::string& heading, std::string instruction, const Action& yes) {
    // Actions pile up on the button, so without this a "Yes" would also run the action of the
    // question before.
    ResetPopup();
    SetPopUpDetails(heading, heading, "Yes", "No", std::move(instruction), yes, {});
    Dialog->SetActive(true);
}

void MoregameControl::EndAnim() {
    // The flag stays up from here until the next ring starts, so further calls in that time do not
    // start a second wait.
    if (!std::exchange(_isWaitAnim, true)) Run(RingLater());
}

Routine MoregameControl::RingLater() {
    co_await RealSeconds(Random().Range(1.5f, 4.f));
    _anim->Play("Rung", {.phase = 0.f});
    _isWaitAnim = false;
}

void MoregameControl::ClickMe() {
    const std::string store = services::Configured("storeDetailsPrefix");
    // With no prefix configured, a press does nothing.
    if (!store.empty()) services::Device().OpenLink(store + pkn);
}

Routine MoregameControl::DisplayMoregame(std::string url, Ref<ui::Image> img) {
    co_await NextFrame();
    // Only the last part of the address is used: one ending in "icons/car.png" reads "car.png". If
    // the file is missing or is no PNG, the image keeps its artwork.
    const auto bytes = files::Read(platform::ProfileFolder() / "pictures" / std::filesystem::path{url}.filename());
    if (const auto picture = bytes ? Picture::FromPng(std::as_bytes(std::span{*bytes})) : std::nullopt) {
        img->artwork = MakeTexture(*picture);
    }
}

}  // namespace game
