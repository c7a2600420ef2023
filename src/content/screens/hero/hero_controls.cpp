/*
 * Builds the touch and key controls of the hero's three forms and stores their objects in the
 * hero's own fields, through which it can switch them. Presses go the other way, from the pads to
 * methods of the hero, its laser and the sprint pool. The robot's and eagle's pads share a group
 * with the movement stick, while the car's pads and the form buttons stand beside that group.
 */
#include "content/screens/hero/hero_controls.h"

#include "content/art/kit/palette.h"
#include "content/screens/controls/control_parts.h"
#include "content/screens/mission/car_controls.h"
#include "engine/host/platform.h"
#include "game/camera_input/controls/touch_pad.h"
#include "game/mission/hero/energy.h"
#include "game/mission/hero/eye_shooting.h"
#include "game/mission/hero/player_controller.h"

namespace content::screens {

using namespace engine;
using game::PlayerController;
using game::PlayerEnum;

namespace {

constexpr float kSmall = 60.f;

/// Acts on the press, where a button would wait for the release.
Part InstantPad(const Pad& pad, const Delegate<>& action) {
    return HeldPad(pad, action, {});
}

// Each form gets its own copy, and all of them call the same two methods. The car passes a smaller
// size, 84 instead of 120.
Part FirePad(PlayerController& hero, Vec2 place = {130.f, 130.f}, float size = 120.f) {
    return HeldPad({"Fire", icons::kAim, keys::kFire, place, size}, {hero, &PlayerController::OnEventFireDown},
                   {hero, &PlayerController::OnEvnetFireUp});
}

Part SprintPad() {
    using game::EnergySprint;
    // Both lambdas look up `Instance` when they run, so the pad can be described before the pool
    // exists. A press needs a live pool; a release without one does nothing.
    const auto release = [] {
        if (EnergySprint::Instance) EnergySprint::Instance->SetUpState("Sprint");
    };
    return HeldPad(
        {"Sprint", icons::kRun, keys::kSprint, {455.f, 60.f}, 64.f},
        [] { EnergySprint::Instance->SetDownState("Sprint"); }, release);
}

Part RobotPads(PlayerController& hero) {
    // Dereferenced while the pads are still being described, before any object of them is built.
    game::EyeShooting& laser = *hero.Self().Get<game::EyeShooting>();
    return PadCluster({
        SprintPad(),
        ButtonPad({"Jump", icons::kJump, keys::kJump, {262.f, 68.f}, 84.f}),
        ButtonPad({"ShootRope", icons::kRope, keys::kRope, {368.f, 60.f}, 64.f}),
        ButtonPad({"Punch", icons::kPunch, keys::kPunch, {252.f, 178.f}, 76.f}),
        ButtonPad({"Kick", icons::kKick, keys::kKick, {348.f, 148.f}, 68.f}),
        ButtonPad({"ThrowWeb", icons::kWeb, keys::kThrowWeb, {180.f, 258.f}, 64.f}),
        InstantPad({"Slam", icons::kSlam, keys::kSlam, {350.f, 240.f}, 64.f},
                   {hero, &PlayerController::ButtonSlamSkill})
            .Tint(theme::kAccent),
        InstantPad({"Fireballs", icons::kFire, keys::kFireballs, {274.f, 290.f}, 64.f},
                   {hero, &PlayerController::FireballSkill})
            .Tint(theme::kAccent),
        HeldPad({"Laser", icons::kLaser, keys::kLaser, {82.f, 250.f}, 76.f},
                {laser, &game::EyeShooting::StartFireLaser}, {laser, &game::EyeShooting::EndFireLaser})
            .Tint(palette::kDanger),
        FirePad(hero),
    });
}

Part EaglePads(PlayerController& hero) {
    // The direction is copied into the press action, -1 to sink and 1 to climb. The release is the
    // same for both and carries no direction. The captured `hero` is the controller itself, which
    // must outlive the pads.
    const auto pad = [&](const Pad& look, int direction) {
        return HeldPad(look, {hero, [&hero, direction] { hero.MoveEagleEventDown(direction); }},
                       {hero, &PlayerController::MoveEagleEventUp});
    };
    return PadCluster({pad({"Sink", icons::kDown, keys::kSink, {270.f, 80.f}, 88.f}, -1),
                       pad({"Climb", icons::kUp, keys::kClimb, {260.f, 195.f}, 88.f}, 1), FirePad(hero)});
}

/// With a keyboard they stand in the other corner.
Part FormPads(PlayerController& hero) {
    const auto pad = [&](const Pad& look, PlayerEnum form) {
        return ClickPad(look).Tint(palette::kEnergy).OnClick(hero, [&hero, form] {
            hero.Transform(static_cast<int>(form));
        });
    };
    // Eagle and Robot share this place. Robot starts hidden, so whatever switches the forms must
    // show only one of the two at a time.
    constexpr Vec2 kOuter{58.f, 350.f};
    const Part pads = PadCluster({
        pad({"Eagle", icons::kFly, keys::kToEagle, kOuter, kSmall}, PlayerEnum::Eagle).Bind(hero._btTransformToEagle),
        pad({"Car", icons::kCar, keys::kToCar, {134.f, 350.f}, kSmall}, PlayerEnum::Car).Bind(hero._btTransformToCar),
        pad({"Robot", icons::kRobot, keys::kToRobot, kOuter, kSmall}, PlayerEnum::Robot)
            .Hidden()
            .Bind(hero._btTransformToRobot),
    });
    // This Pin runs after the steps of PadCluster, so its place is the one that holds.
    return platform::UsesTouchControls() ? pads : pads.Pin(ui::kBottomLeft, {theme::kMargin, 36.f});
}

}  // namespace

ui::Group& AddHeroControls(PlayerController& hero) {
    // Bind keeps a reference to this local and fills it only when AddTo runs below. The tree must
    // therefore be built before the return dereferences it.
    Ref<ui::Group> fading;
    const Part stick =
        Stick({"Horizontal", keys::kLeft, keys::kRight}, StickAxis{"Vertical", keys::kBackward, keys::kForward})
            .Add<ui::Group>()
            .Bind(fading);
    const Part look = LookArea().Add<game::TouchPad>([](game::TouchPad& pad) {
        pad.HorizontalAxisName = "Horizontal_R";
        pad.VerticalAxisName = "Vertical_R";
    });
    // The hero hides only the stick when it becomes a car, so the robot's pads go with that.
    const Part unmounted{"OnFoot",
                         {stick, RobotPads(hero).Named("RobotPads").Bind(hero._UIRobot),
                          EaglePads(hero).Named("EaglePads").Hidden().Bind(hero._UIEagle)}};
    // Kept out of the `OnFoot` group, since hiding that group would hide these pads too.
    const Part car = CarControls("CarFormSteering", {FirePad(hero, {380.f, 190.f}, 84.f)})
                         .Named("CarPads")
                         .Hidden()
                         .Bind(hero._UICar);
    Part{kHeroControlsName, {look, unmounted.Bind(hero._joyStick), car, FormPads(hero).Named("FormPads")}}.AddTo(
        *hero._mainUI);
    return *fading;
}

}  // namespace content::screens
