/*
 * Builds the default parameter sets of the camera modes and of their collision. The constants and
 * the functions ending in Rows are shared building blocks, which each DefaultParams joins with
 * rows of its own and hands to Alike, to be copied under each set name. The order of rows counts,
 * as NamedList keeps it and the debug window walks it. Keys are plain text that nothing checks
 * here, so a renamed key must also change wherever it is looked up.
 */
#include "game/camera_input/config/default_configs.h"

namespace KavoGame::Character::Config {

using engine::Symbol;
using Sets = NamedList<ParamSet>;

namespace {

using Row = ParamSet::Entry;

// Takes the starting value first and then the limits, as RangeParam declares them. Nothing clamps
// the value, so the caller must keep it within the limits.
Row Range(Symbol key, float value, float min, float max) {
    return {key, RangeParam{value, min, max}};
}

Row Flag(Symbol key, bool value) {
    return {key, BoolParam{value}};
}

Row Pair(Symbol key, float x, float y) {
    return {key, Vector2Param{{x, y}}};
}

// Rows that most modes have.
const Row kFieldOfView = Range("FOV", 60, 20, 100);
// For modes that stay close to the target. ZoomRows has a "Distance" of its own, which starts at
// 10 and goes up to 100.
const Row kNearDistance = Range("Distance", 2, 0, 10);
const Row kYawSpeed = Range("RotationSpeedX", 8, 0, 10);
const Row kPitchSpeed = Range("RotationSpeedY", 5, 0, 10);
// The pitch starts out at its widest: 80 and -80 are also the ends of their sliders, so editing
// can only narrow the range.
const Row kHighestPitch = Range("RotationYMax", 80, 0, 80);
const Row kLowestPitch = Range("RotationYMin", -80, -80, 0);
const Row kTargetOffset{"TargetOffset", Vector3Param{}};
const Row kSpring = Range("Spring", 0, 0, 1);
const Row kDeadZone = Pair("DeadZone", 0, 0);
const Row kOrthographic = Flag("Orthographic", false);

// Appends without looking for duplicates. Find returns the first match, so a key present on both
// sides would keep the left value and leave the right one unreachable; the lists joined here must
// have no key in common.
ParamSet operator+(ParamSet set, const ParamSet& more) {
    set.insert(set.end(), more.begin(), more.end());
    return set;
}

/// "Default", and the other sets as copies of it.
Sets Alike(const ParamSet& set, std::initializer_list<Symbol> others = {}) {
    // The outer braces make a list and the inner ones its single entry, so "Default" comes first.
    Sets sets{{Config::kDefault, set}};
    // Indexing by name adds the missing set at the end and then fills it. Each set is a full copy,
    // so later edits to one leave the others alone, and a name given twice still makes one set.
    for (const Symbol name : others) sets[name] = set;
    return sets;
}

// The rows for following a target, shared by the third-person, car and fly modes. "Orthographic"
// is left out, so that each user can add it after its own rows.
ParamSet ChaseRows() {
    return {kFieldOfView,
            kNearDistance,
            kYawSpeed,
            kPitchSpeed,
            kHighestPitch,
            kLowestPitch,
            kTargetOffset,
            Range("FollowCoef", 1, 0, 10),
            kSpring,
            Range("DefaultYRotation", 0, -80, 80),
            Range("AutoYRotation", 0, 0, 1),
            kDeadZone};
}

// The 12 rows of ChaseRows and 8 more, which makes 20.
ParamSet TravelRows() {
    return ChaseRows() + ParamSet{Range("WhenRotateSpeed", 20, 0, 300),
                                  Range("SpeedRollback", 0.03f, 0.001f, 1),
                                  Range("AutoResetTimeout", 1, 0, 360),
                                  Range("AutoTurnMinSpeed", 5, 0.1f, 720),
                                  Range("AutoTurnMaxSpeed", 180, 1, 720),
                                  Range("AutoTurnAcceleration", 1.1f, 1, 10),
                                  Flag("AutoReset", true),
                                  kOrthographic};
}

// "Distance" has the full slider from 0 to 100; "DistanceMin" and "DistanceMax" are separate rows
// and do not limit it here.
ParamSet ZoomRows() {
    return {kFieldOfView,
            Range("Distance", 10, 0, 100),
            Range("DistanceMin", 2, 0, 100),
            Range("DistanceMax", 50, 0, 100),
            Range("ZoomSpeed", 0.5f, 0, 10),
            Flag("EnableZoom", true)};
}

// Kept apart from ZoomRows so that the modes that zoom can put their own rows in between.
ParamSet OrthographicZoomRows() {
    return {kOrthographic, Range("OrthoMin", 1, 0, 100), Range("OrthoMax", 50, 0, 100)};
}

}  // namespace

Sets ThirdPersonConfig::DefaultParams() const {
    Sets sets =
        Alike(ChaseRows() + ParamSet{kOrthographic}, {"Crouch", "Aim", "Sprint", "Ragdoll", "MeleeAim", "WallClimb"});
    // Changes the value of a row and leaves its limits. The key must name a range that exists:
    // indexing with an unknown key would add a Param holding a BoolParam, the first alternative,
    // and std::get would then throw std::bad_variant_access.
    const auto change = [&](Symbol set, Symbol key, float value) {
        std::get<RangeParam>(sets[set][key]).value = value;
    };
    // Both aiming sets narrow "FOV" from 60 to 40, still within its limits of 20 and 100, and take
    // "FollowCoef" from 1 to 0.
    for (const Symbol aiming : {Symbol{"Aim"}, Symbol{"MeleeAim"}}) {
        change(aiming, "FOV", 40);
        change(aiming, "FollowCoef", 0);
    }
    change("WallClimb", "FollowCoef", 0);
    return sets;
}

Sets CarConfig::DefaultParams() const {
    return Alike(TravelRows(), {"Bike", "Tank", "Helicopter"});
}

Sets FlyConfig::DefaultParams() const {
    ParamSet rows = TravelRows();
    // Removed before Alike makes its copies, so that "Glide" lacks the row as well.
    rows.Remove("DefaultYRotation");
    return Alike(rows, {"Glide"});
}

Sets FPSConfig::DefaultParams() const {
    // A first-person list has no "Distance" row, so code shared with other modes must not count on
    // finding one.
    return Alike({kFieldOfView, kYawSpeed, kPitchSpeed, kHighestPitch, kLowestPitch, kTargetOffset, kOrthographic,
                  Flag("HideTarget", true)},
                 {"Crouch"});
}

Sets RPGConfig::DefaultParams() const {
    // "AngleY" and "AngleZoomMin" start out equal, at 50, here and in RTSConfig.
    const ParamSet own{
        Range("DefaultAngleX", 45, -180, 180),
        Flag("EnableRotation", true),
        Range("RotationSpeed", 8, 0, 10),
        Range("AngleY", 50, 0, 85),
        Range("AngleZoomMin", 50, 0, 85),
        kTargetOffset,
        kSpring,
        kDeadZone,
    };
    return Alike(ZoomRows() + own + OrthographicZoomRows(), {"Interior"});
}

Sets RTSConfig::DefaultParams() const {
    // Unlike the list of RPGConfig, this one has no "TargetOffset", "Spring" or "DeadZone".
    const ParamSet own{
        Flag("EnableRotation", true),
        Range("DefaultAngleX", 45, -180, 180),
        Range("RotationSpeed", 8, 0, 10),
        Range("GroundOffset", 0, -100, 100),
        Range("AngleY", 50, 0, 85),
        Range("AngleZoomMin", 50, 0, 85),
        Flag("FollowTargetY", true),
        Flag("DraggingMove", true),
        Flag("ScreenBorderMove", true),
        Range("ScreenBorderOffset", 10, 1, 500),
        Range("ScreenBorderSpeed", 1, 0, 10),
        Flag("KeyMove", true),
        Range("MoveSpeed", 1, 0, 10),
        Pair("MapCenter", 0, 0),
        Pair("MapSize", 100, 100),
        Range("SoftBorder", 5, 0, 20),
        Flag("DisableHorizontal", false),
        Flag("DisableVertical", false),
        Range("DragMomentum", 1, 0, 3),
    };
    return Alike(ZoomRows() + own + OrthographicZoomRows());
}

Sets OrbitConfig::DefaultParams() const {
    // Has pitch rows of its own, since the shared ones stop at 80 and -80 and these reach 90 and
    // -90.
    return Alike({
        kFieldOfView,
        Range("ZoomSpeed", 2, 0, 10),
        kYawSpeed,
        kPitchSpeed,
        Range("PanSpeed", 1, 0, 10),
        Range("RotationYMax", 90, 0, 90),
        Range("RotationYMin", -90, -90, 0),
        Flag("DragLimits", false),
        Pair("DragLimitX", -10, 10),
        Pair("DragLimitY", -10, 10),
        Pair("DragLimitZ", -10, 10),
        Flag("DisablePan", false),
        Flag("DisableZoom", false),
        Flag("DisableRotation", false),
        Range("TargetInterpolation", 0.5f, 0, 1),
        kOrthographic,
    });
}

Sets DeadConfig::DefaultParams() const {
    // The slider of "RotationSpeed" goes below zero here, so the sign can be turned as well as the
    // size.
    return Alike({kFieldOfView, kNearDistance, Range("RotationSpeed", 0.5f, -10, 10), Range("Angle", 50, 0, 80),
                  kTargetOffset, Flag("Collision", true), kOrthographic});
}

Sets DebugConfig::DefaultParams() const {
    return Alike({kFieldOfView, kOrthographic, kYawSpeed, kPitchSpeed, Range("MoveSpeed", 0.5f, 0, 1)});
}

Sets LookAtConfig::DefaultParams() const {
    return Alike({kFieldOfView, Flag("InterpolateTarget", true), kOrthographic});
}

Sets EmptyConfig::DefaultParams() const {
    // "Orthographic" is the one row that all the modes have in common, and here it stands alone.
    return Alike({kOrthographic});
}

Sets CollisionConfig::DefaultParams() const {
    // The only list without "Orthographic", and the only one with text and a selection. The 0 in
    // "CollisionAlgorithm" is an index into the names after it, so it picks "Simple"; reordering
    // those names changes what a stored index means.
    return Alike({
        Range("MinDistance", 0.5f, 0, 10),
        Range("ReturnSpeed", 0.4f, 0, 1),
        Range("ClipSpeed", 0.05f, 0, 1),
        {"IgnoreCollisionTag", StringParam{"Player"}},
        {"TransparentCollisionTag", StringParam{"CameraTransparent"}},
        Range("TargetSphereRadius", 0.5f, 0, 1),
        Range("RaycastTolerance", 0.5f, 0, 1),
        Range("TargetClipSpeed", 0.1f, 0, 1),
        Range("ReturnTargetSpeed", 0.1f, 0, 1),
        Range("SphereCastRadius", 0.1f, 0, 1),
        Range("SphereCastTolerance", 0.5f, 0, 1),
        {"CollisionAlgorithm", SelectionParam{0, {"Simple", "Spherical", "Volumetric"}}},
        Pair("ConeRadius", 0.5f, 1),
        Range("ConeSegments", 3, 3, 10),
        Range("HeadOffset", 1.6f, 0, 10),
        Range("NearClipPlane", 0.01f, 0, 1),
    });
}

}  // namespace KavoGame::Character::Config
