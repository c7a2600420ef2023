/*
 * Makes the pistols, rifles, machine guns and shotguns, each as a list of shared gun parts with
 * its own numbers. The grip is at the origin and the muzzle points along z, so a part's place can
 * be read from the side view. Neighbouring parts sink into each other by some millimetres to close
 * the joints, so moving one may mean moving the next. Details such as grooves are a little wider
 * than the part they cross, which is what makes them visible.
 */
#include "content/art/weapons/gun_parts.h"
#include "content/art/weapons/weapon_models.h"

namespace content::weapons {

using namespace engine;
using namespace palette;

// The slide starts at 0.066, inside the frame that ends at 0.07, and the barrel reaches 0.01 past
// the slide's front.
Model Pistol() {
    return {
        PistolGrip(kPolymer),
        Block({-0.03f, 0.045f}, {0.17f, 0.07f}, 0.034f, kPolymer),
        Block({-0.04f, 0.066f}, {0.18f, 0.108f}, 0.038f, kSlate),
        Grooves({-0.026f, 0.073f}, 0.028f, 4, 0.011f, 0.04f),
        Barrel(0.17f, 0.19f, 0.011f, kSteel),
        Sight({-0.026f, 0.108f}, 0.01f),
        Sight({0.165f, 0.108f}, 0.01f),
    };
}

// The six iron rods are spread at 0.024 from the z axis and only then moved to the drum's height.
// They reach 0.024 + 0.008 = 0.032, past the drum's radius of 0.029, so they show as strips along
// it.
Model Revolver() {
    return {
        PistolGrip(kWalnut),
        Slab({{-0.03f, 0.045f}, {0.1f, 0.04f}, {0.1f, 0.115f}, {0.f, 0.115f}}, 0.028f, kChrome),
        Rod(0.015f, 0.085f, 0.029f, kSteel, 0.076f),
        Cylinder(0.008f, 0.05f, 4, Axis::Z)
            .At(0.f, 0.024f, 0.f)
            .Around(6, Axis::Z)
            .At(0.f, 0.076f, 0.058f)
            .Paint(kIron),
        Barrel(0.1f, 0.28f, 0.015f, kChrome, 0.095f),
        Rod(0.1f, 0.21f, 0.01f, kSteel, 0.072f),
        Beam({0.f, 0.09f, -0.012f}, {0.f, 0.122f, -0.04f}, {0.01f, 0.012f}).Paint(kIron),
        Sight({0.26f, 0.108f}, 0.014f),
    };
}

Model HeavyPistol() {
    return {
        PistolGrip(kRubber),
        Block({-0.045f, 0.043f}, {0.2f, 0.072f}, 0.042f, kIron),
        Slab({{-0.055f, 0.07f}, {0.235f, 0.058f}, {0.245f, 0.122f}, {-0.035f, 0.122f}}, 0.046f, kBrass),
        Grooves({-0.022f, 0.078f}, 0.036f, 5, 0.012f, 0.048f),
        Block({0.09f, 0.12f}, {0.21f, 0.13f}, 0.022f, kIron),
        Barrel(0.23f, 0.26f, 0.016f, kIron, 0.095f),
        Sight({-0.02f, 0.122f}, 0.012f),
    };
}

// The magazine's top at -0.06 is hidden in the grip, whose lower end is near -0.07, so it seems to
// pass through it.
Model SubmachineGun() {
    return {
        PistolGrip(kPolymer),
        Block({-0.034f, -0.17f}, {0.004f, -0.06f}, 0.026f, kSteel),
        Block({-0.11f, 0.05f}, {0.19f, 0.125f}, 0.052f, kGunmetal),
        Block({0.1f, 0.035f}, {0.185f, 0.09f}, 0.06f, kPolymer),
        Grooves({0.115f, 0.043f}, 0.04f, 4, 0.018f, 0.063f),
        Block({-0.07f, 0.085f}, {0.06f, 0.105f}, 0.056f, kIron),
        Rod(0.19f, 0.215f, 0.021f, kPolymer),
        Barrel(0.2f, 0.29f, 0.012f, kSteel),
        Sight({-0.09f, 0.125f}),
        Sight({0.17f, 0.125f}, 0.024f),
    };
}

Model AssaultRifle() {
    // Runs down the front edge and back up the rear. Its top at 0.055 is inside the receiver,
    // which starts at 0.048.
    const Outline curvedMagazine{{0.1f, 0.055f},   {0.17f, 0.055f},   {0.185f, -0.03f},
                                 {0.235f, -0.11f}, {0.175f, -0.145f}, {0.118f, -0.05f}};
    // The front sight stands on the barrel, so it is taller: 0.095 + 0.05 = 0.145, nearly level
    // with the rear one at 0.125 + 0.018 = 0.143.
    return {
        PistolGrip(kWalnut),
        Stock(-0.06f, kWalnut),
        Slab({{-0.07f, 0.048f}, {0.21f, 0.048f}, {0.21f, 0.125f}, {-0.04f, 0.125f}, {-0.07f, 0.105f}}, 0.046f,
             kGunmetal),
        Slab(curvedMagazine, 0.032f, kRust),
        Block({0.21f, 0.05f}, {0.38f, 0.1f}, 0.052f, kWalnut),
        Rod(0.23f, 0.36f, 0.019f, kWalnut, 0.115f),
        Rod(0.36f, 0.47f, 0.011f, kGunmetal, 0.112f),
        Barrel(0.38f, 0.62f, 0.013f, kIron),
        Sight({0.19f, 0.125f}),
        Sight({0.575f, 0.095f}, 0.05f),
    };
}

// The stock starts at -0.12 and the receiver at -0.06, so the iron rod shows between them and
// joins the two. The glowing rod is thinner than the tube round it but 0.002 longer at each end,
// so red shows at both.
Model Carbine() {
    return {
        PistolGrip(kPolymer),
        Rod(-0.2f, -0.05f, 0.016f, kIron),
        Stock(-0.12f, kSand),
        Block({-0.06f, 0.048f}, {0.2f, 0.122f}, 0.046f, kGunmetal),
        Slab({{0.1f, 0.05f}, {0.168f, 0.05f}, {0.19f, -0.1f}, {0.122f, -0.112f}}, 0.032f, kSand),
        Block({0.2f, 0.052f}, {0.42f, 0.118f}, 0.056f, kSand),
        Grooves({0.23f, 0.076f}, 0.02f, 6, 0.032f, 0.058f),
        Rod(0.42f, 0.53f, 0.012f, kIron),
        Barrel(0.52f, 0.57f, 0.018f, kPolymer),
        Block({0.03f, 0.12f}, {0.09f, 0.145f}, 0.02f, kPolymer),
        Rod(-0.01f, 0.14f, 0.022f, kPolymer, 0.16f),
        Rod(-0.012f, 0.142f, 0.015f, kDanger, 0.16f).Glow(),
        Sight({0.4f, 0.118f}, 0.03f),
    };
}

// The bore is at 0.095 here, so the barrel's rods are each given that height. The cartridges climb
// from the box by 0.014 each and move inwards from x 0.066 to 0.034, close to the receiver's side
// at 0.03. They are not mirrored, so the belt is on the right only.
Model MachineGun() {
    return {
        PistolGrip(kPolymer),
        Stock(-0.07f, kDarkBrick),
        Block({-0.08f, 0.045f}, {0.32f, 0.125f}, 0.06f, kGunmetal),
        Block({-0.05f, 0.12f}, {0.2f, 0.148f}, 0.066f, kIron),
        Block({0.1f, -0.1f}, {0.22f, 0.045f}, 0.13f, kOlive),
        Cylinder(0.007f, 0.075f, 5, Axis::Z)
            .At(0.066f, 0.052f, 0.16f)
            .Repeated(5, {-0.008f, 0.014f, 0.f})
            .Paint(kBrass),
        Rod(0.32f, 0.52f, 0.026f, kIron, 0.095f),
        Grooves({0.35f, 0.086f}, 0.018f, 5, 0.036f, 0.054f),
        Rod(0.32f, 0.6f, 0.011f, kSteel, 0.055f),
        Rod(0.52f, 0.72f, 0.014f, kGunmetal, 0.095f),
        Barrel(0.7f, 0.77f, 0.022f, kPolymer, 0.095f),
        Tube({{0.f, 0.12f, 0.36f}, {0.f, 0.185f, 0.34f}, {0.f, 0.185f, 0.24f}}, 0.01f).Paint(kDarkBrick),
        Beam({0.015f, 0.06f, 0.6f}, {0.05f, -0.04f, 0.47f}, {0.012f, 0.012f}).Paint(kIron).Mirrored(),
        Sight({0.68f, 0.105f}, 0.045f),
    };
}

// The grooves are 0.061 wide on a round sleeve 0.06 across, so they show only near its widest
// line; both are centred on height 0.058.
Model PumpShotgun() {
    return {
        PistolGrip(kWalnut),
        Stock(-0.04f, kWalnut),
        Block({-0.05f, 0.045f}, {0.18f, 0.118f}, 0.048f, kSteel),
        Block({0.06f, 0.085f}, {0.14f, 0.107f}, 0.051f, kRubber),
        Barrel(0.18f, 0.7f, 0.017f, kGunmetal, 0.098f),
        Rod(0.18f, 0.6f, 0.014f, kIron, 0.062f),
        Rod(0.23f, 0.41f, 0.03f, kWalnut, 0.058f),
        Grooves({0.26f, 0.045f}, 0.026f, 6, 0.024f, 0.061f),
        Sight({0.68f, 0.113f}, 0.01f),
    };
}

// The barrel is moved right by 0.019 and then mirrored. With a radius of 0.02, the two just meet
// in the middle.
Model SawnOffShotgun() {
    return {
        PistolGrip(kBark),
        Slab({{-0.05f, 0.045f}, {0.13f, 0.045f}, {0.13f, 0.115f}, {0.f, 0.112f}}, 0.062f, kBrass),
        Barrel(0.13f, 0.44f, 0.02f, kGunmetal, 0.094f).At(0.019f, 0.f, 0.f).Mirrored(),
        Slab({{0.13f, 0.04f}, {0.31f, 0.05f}, {0.35f, 0.082f}, {0.13f, 0.082f}}, 0.064f, kBark),
        Beam({0.018f, 0.1f, 0.01f}, {0.018f, 0.135f, -0.025f}, {0.01f, 0.014f}).Paint(kIron).Mirrored(),
    };
}

// The wire stock begins and ends at z -0.05, inside the receiver that starts at -0.06. The shells
// reach in to x 0.032 - 0.009 = 0.023, so they sit 0.003 deep in its side at 0.026.
Model CombatShotgun() {
    return {
        PistolGrip(kPolymer),
        Tube({{0.f, 0.105f, -0.05f}, {0.f, 0.1f, -0.27f}, {0.f, -0.01f, -0.275f}, {0.f, 0.06f, -0.05f}}, 0.011f)
            .Paint(kSteel),
        Block({-0.06f, 0.045f}, {0.2f, 0.128f}, 0.052f, kPolymer),
        Cylinder(0.009f, 0.055f, 6).At(0.032f, 0.088f, 0.03f).Repeated(4, kForward * 0.024f).Paint(kRed).Mirrored(),
        Block({0.2f, 0.085f}, {0.5f, 0.132f}, 0.05f, kSlate),
        Grooves({0.235f, 0.1f}, 0.018f, 7, 0.038f, 0.052f),
        Block({0.22f, 0.03f}, {0.42f, 0.086f}, 0.066f, kPolymer),
        Rod(0.42f, 0.58f, 0.016f, kIron, 0.062f),
        Barrel(0.5f, 0.63f, 0.019f, kGunmetal, 0.105f),
        Sight({-0.02f, 0.128f}),
        Sight({0.48f, 0.132f}),
    };
}

}  // namespace content::weapons
