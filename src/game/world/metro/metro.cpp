/*
 * Runs a metro ride from one station's stairs to another's. A trigger sets the current station,
 * `GetInMetro` plays its entrance cutscene, and `Arrive` then opens the panel with the map. Taps
 * on the marks there set `TerminusMetro` and, on the second, call `TakeTheSubway`, which puts the
 * player at that station and plays its exit cutscene. The classes share their state through the
 * manager, where `InMetro` keeps another ride from starting until the exit has ended.
 */
#include "game/world/metro/metro.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "game/character/factions/factions_manager.h"
#include "game/character/locomotion/dont_go_through_things.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/levels/ui_game.h"
#include "game/core/menus/menu_panel_manager.h"
#include "game/world/map/mini_map.h"

using namespace engine;

namespace KavoGame::MiniMap {

using GlobalComponent::MetroManager;
using GlobalComponent::MetroPanel;

void MetroMarkForMiniMap::DrawIcon() {
    MarkForMiniMap::DrawIcon();
    Object& icon = drawedIconSprite->Self();
    // The size goes from pixels to metres and is then doubled: an image `kPixelsPerMetre` pixels
    // wide gets a collider 2 wide, before the object's own scale.
    icon.Add<BoxCollider>(Vec3{IconImage.size / SpriteRenderer::kPixelsPerMetre * ColliderScaleRate, 0.01f});
    icon.Add<MarkButton>().Init(*this);
}

void MetroMarkForMiniMap::Select() {
    drawedIconSprite->color = {0.f, 1.f, 0.f, 1.f};
}

void MetroMarkForMiniMap::SetCurrent() {
    drawedIconSprite->color = {2.f, 0.92f, 0.016f, 2.f};  // yellow plus red
}

void MetroMarkForMiniMap::DisableSelected() {
    drawedIconSprite->color = kWhite;
}

void MetroMarkForMiniMap::SetNormalSprite(const Sprite&) {
    drawedIconSprite->sprite = IconImage;
    drawedIconSprite->Self().SetLocalScale(Vec3{IconScale});
    DisableSelected();
}

void MetroMarkForMiniMap::SetMetroSprite(const Sprite& sprite) {
    drawedIconSprite->sprite = sprite;
}

void MetroMarkForMiniMap::MarckOnClick() {
    MetroManager& manager = MetroManager::Instance();
    // Without it, two taps on a station on the city's own map would be a ride there from anywhere.
    if (!manager.InMetro) return;
    if (MainMetro == manager.TerminusMetro) {
        manager.TakeTheSubway();
    } else {
        manager.SetTerminus(MainMetro);
    }
    if (MetroPanel::Instance) MetroPanel::Instance->CheckSelected();
}

}  // namespace KavoGame::MiniMap

namespace KavoGame::GlobalComponent {

using Character::PlayerInteractionsManager;
using namespace Character::CharacterController;

namespace {

Player& ThePlayer() {
    return *PlayerInteractionsManager::ScenePlayer();
}

bool IsPlayerOnFoot(const Collider& collider) {
    return &collider.Self() == &ThePlayer().Self() && !PlayerInteractionsManager::IsPlayerInVehicle();
}

}  // namespace

void Metro::OnStart() {
    MetroManager::Instance().RegisterMetro(*this);
    if (!MetroMark) MetroMark = Self().GetInChildren<MiniMap::MetroMarkForMiniMap>();
}

void Metro::OnTriggerEnter(Collider& other) {
    // The height is relative and the limit is -2: with the station at 10, a player at 7.5 is 2.5
    // below it and goes on, while one at 8.5 is turned away.
    if (!IsPlayerOnFoot(other) || other.Self().Position().y - Self().Position().y >= MetroHight) return;
    MetroManager& manager = MetroManager::Instance();
    if (!manager.InMetro) manager.CurrentMetro = this;  // it may have jumped in from the side
    manager.GetInMetro();
}

void Metro::EnterInMetro(CutsceneManager::Callback callback) {
    MetroManager::Instance().CurrentMetro = this;
    // The forced callback clears `InMetro` when the walk in times out or the player dies.
    // Otherwise the triggers would go on ignoring the player.
    MainEnterCutsceneManager->Init(std::move(callback), {*this, &Metro::ExitMetroCallback});
}

void Metro::ExitFromMetro() {
    MetroManager::Instance().CurrentMetro = this;
    // Cleared so that the next ride starts without a destination, and a single tap cannot count as
    // the second.
    MetroManager::Instance().TerminusMetro = nullptr;
    ThePlayer().Self().SetPositionAndRotation(EnterPoint->Position(), EnterPoint->Rotation());
    // Without it, the player's guard against passing through walls would pull the player back underground.
    ThePlayer().dontGoThroughThings->SetPrevPostion(EnterPoint->Position());
    // Both callbacks are the same, so `InMetro` is cleared whether the walk out is finished or cut
    // short. Until then it stays true, and the triggers cannot start a new ride.
    MainExitCutsceneManager->Init({*this, &Metro::ExitMetroCallback}, {*this, &Metro::ExitMetroCallback});
}

void Metro::ExitMetroCallback() {
    MetroManager::Instance().InMetro = false;
}

void MetroEntrance::OnTriggerEnter(Collider& other) {
    MetroManager& manager = MetroManager::Instance();
    if (!IsPlayerOnFoot(other) || manager.InMetro) return;
    manager.CurrentMetro = Self().GetInParents<Metro>();
    PlayerInteractionsManager::Instance()->GetInMetroButton->SetActive(true);
}

void MetroPanel::Open() const {
    if (!ThePlayer().IsDead()) MenuManager->OpenPanel(MetroPaneleAnimator);
}

void MetroPanel::OnEnable() {
    // Set on the first showing, which is what `OnDisable` tests before it undoes the steps below.
    manager = MetroManager::Instance();
    player = ThePlayer().Self();
    game::UIGame::Instance->Pause();
    for (const Ref<Metro>& station : manager->Metros) station->MetroMark->SetMetroSprite(MetroMapSprite);
    CheckSelected();
}

void MetroPanel::CheckSelected() const {
    if (!IsRunning()) return;
    for (const Ref<Metro>& station : manager->Metros) {
        // Tested first, so a station that is both current and chosen keeps the colour of the
        // current one.
        if (station == manager->CurrentMetro) {
            station->MetroMark->SetCurrent();
        } else if (station == manager->TerminusMetro) {
            station->MetroMark->Select();
        } else {
            station->MetroMark->DisableSelected();
        }
    }
}

void MetroPanel::Animate(Ref<Metro> station) {
    if (station == animatedMetro) return;
    // The old destination goes back to its resting scale before the pulse moves on. A null station
    // only stops the pulse.
    if (animatedMetro) animatedMetro->MetroMark->IconScale = NormalScale;
    animatedMetro = station;
}

// Game time stands still, so a frame counts as a step.
void MetroPanel::OnFrame() {
    Animate(manager->TerminusMetro);
    if (!animatedMetro) return;

    const float step = time::Step();
    timer += step;
    // With the default of 2 seconds, the icon swells for the first second and shrinks for the
    // next.
    const bool swells = timer < AnimationSettings.timePerFrame / 2.f;
    MiniMap::MetroMarkForMiniMap& mark = *animatedMetro->MetroMark;
    Color& color = mark.drawedIconSprite->color;
    color = Lerp(color, swells ? AnimationSettings.StartColor : AnimationSettings.EndColor, step * 8.f);
    // Each frame covers a share of the gap that is left: at a step of 0.02, 4% here and 16% for
    // the colour. From 20 towards 40 the first frame gives 20.8, so the change starts fast and
    // slows down.
    mark.IconScale = Lerp(mark.IconScale, NormalScale * (swells ? AnimationSettings.Scale : 1.f), step * 2.f);
    if (timer > AnimationSettings.timePerFrame) timer = 0.f;
}

void MetroPanel::OnDisable() {
    if (!manager) return;  // never shown
    game::UIGame::Instance->Resume();
    Animate(nullptr);  // else the last destination's icon would stay swollen on the map
    // Comes after `Animate`, since `SetNormalSprite` copies `IconScale` to the object's scale and
    // would otherwise copy the swollen value.
    for (const Ref<Metro>& station : manager->Metros) station->MetroMark->SetNormalSprite(MenuMapSprite);
    MiniMap::MiniMap::Instance().ChangeMapSize(false);
}

MetroManager& MetroManager::Instance() {
    if (!instance) throw std::runtime_error("Metro Manager not find");
    return *instance;
}

void MetroManager::RegisterMetro(Metro& metro) {
    if (std::ranges::find(Metros, Ref{metro}) == Metros.end()) Metros.emplace_back(metro);
}

void MetroManager::GetInMetro() {
    if (InMetro || !CurrentMetro) return;
    CurrentMetro->EnterInMetro({*this, &MetroManager::Arrive});
    InMetro = true;
}

void MetroManager::Arrive() const {
    ChangePoliceRelationOnEnter();
    MiniMap::MiniMap::Instance().ChangeMapSize(true);
    MetroPanel->Open();
}

void MetroManager::ChangePoliceRelationOnEnter() const {
    FactionsManager& factions = FactionsManager::Instance();
    // The cast drops the fraction: 0.9 star weights make 0 stars and 2.9 make 2, so anything just
    // under 3 still qualifies.
    const auto stars =
        static_cast<int>(std::abs(factions.GetPlayerRelationsValue(Faction::Police)) / PlayerRelations::OneStarWeight);
    if (stars == 0 || stars > MaxCopStarsToLostAttention) return;
    for (int i = 0; i < MaxCopStarsToLostAttention; ++i)
        factions.ChangePlayerRelations(Faction::Police, PlayerRelations::OneStarWeight);
}

void MetroManager::TakeTheSubway() {
    if (!CurrentMetro || !TerminusMetro) return;
    // Game time has to run again first, because the exit cutscene counts its time-out in it.
    game::UIGame::Instance->Resume();
    TerminusMetro->ExitFromMetro();
}

void MetroManager::OnStart() {
    player = ThePlayer().Self();
    getInButton = PlayerInteractionsManager::Instance()->GetInMetroButton;
}

void MetroManager::HideButtonIfFarAway() const {
    // Checked from the slow update, about every 2 seconds, so the button can stay a moment longer
    // once the player is past 7 metres.
    if (Distance(player->Position(), CurrentMetro->Self().Position()) > DistanceToDisableButton)
        getInButton->SetActive(false);
}

}  // namespace KavoGame::GlobalComponent
