// Who wears what. Each role has its own colour and outline: the gang is purple, the police are blue with flat caps,
// soldiers olive with packs, gunmen black and red, thugs bare-armed in orange, and zombies green.

#include <stdexcept>

#include "content/art/people/bodies/clothes.h"
#include "content/art/people/bodies/headwear.h"
#include "content/art/people/bodies/look.h"

namespace content::people {

using namespace engine;
using namespace palette;
using namespace hem;

namespace {

// What a build leaves out keeps the default of the struct: 1 for a girth, 0 for belly, bust and
// stoop. The initialisers must follow the order of the fields in Build.
constexpr Build kSlim{.chest = 0.93f, .waist = 0.92f, .hips = 0.95f, .arms = 0.9f, .legs = 0.92f};
constexpr Build kAthletic{.chest = 1.08f, .waist = 0.98f, .arms = 1.1f, .legs = 1.04f};
constexpr Build kBurly{.chest = 1.22f, .waist = 1.14f, .hips = 1.08f, .arms = 1.35f, .legs = 1.15f};
constexpr Build kStout{.chest = 1.08f, .waist = 1.25f, .hips = 1.12f, .arms = 1.1f, .legs = 1.1f, .belly = 0.06f};
constexpr Build kSlender{.chest = 0.85f, .waist = 0.76f, .arms = 0.78f, .legs = 0.9f, .head = 0.95f, .bust = 0.04f};
constexpr Build kFull{.chest = 0.95f, .waist = 0.95f, .hips = 1.14f, .arms = 0.92f, .head = 0.96f, .bust = 0.05f};
// The head is large because ScaleOf shrinks the whole child to 0.62 afterwards: 1.42 * 0.62 leaves
// it at about 0.88 of an adult's, on a much smaller body.
constexpr Build kChildish{.waist = 1.1f, .hips = 1.03f, .arms = 1.08f, .legs = 1.1f, .head = 1.42f};
// These girths come on top of the boss's scale of 2, so the arms end up 4.4 times as thick as a
// middling man's. The head keeps a girth of 1 and looks small between the shoulders.
constexpr Build kHulking{.chest = 1.65f, .waist = 1.25f, .hips = 1.3f, .arms = 2.2f, .legs = 1.55f, .belly = 0.02f};

constexpr Color kFair = Color::Hex(0xF0C4A4);
constexpr Color kTan = Color::Hex(0xD9A078);
constexpr Color kBrown = Color::Hex(0xA86F4A);
constexpr Color kDark = Color::Hex(0x7A4E36);
// Also the colour of tatters and of the bloated zombie's stripe, which pass for bare skin only as
// long as they match it.
constexpr Color kRotten = Color::Hex(0x86AE7C);
constexpr Color kAshen = Color::Hex(0x9A8794);

constexpr Color kJet = Color::Hex(0x26201F);
constexpr Color kChestnut = Color::Hex(0x58372A);
constexpr Color kBlond = Color::Hex(0xD8B25E);
constexpr Color kGinger = Color::Hex(0xB5522B);
constexpr Color kSilver = Color::Hex(0xCFCFCF);

constexpr Color kDenim = Color::Hex(0x41608A);
constexpr Color kCharcoal = Color::Hex(0x30333B);
constexpr Color kKhaki = Color::Hex(0xA89A6E);
constexpr Color kGangPurple = Color::Hex(0x8A3FC9);
constexpr Color kPoliceBlue = Color::Hex(0x2F5FB8);
constexpr Color kDrab = Color::Hex(0x48523A);
constexpr Color kCrimson = Color::Hex(0xC42630);
constexpr Color kThugOrange = Color::Hex(0xF07522);

// Trousers given by colour alone get a hem of 0, which is kAnkle, so they are full length. A top
// needs its hem spelled out, as 0 lies far below kWrist at 0.92. `sleeves` overrides the top's red
// on the arms only.
Look Protagonist() {
    return {.build = kAthletic,
            .skin = kTan,
            .top = {Color::Hex(0xD8402F), kWrist},
            .sleeves = kCharcoal,
            .trousers = {kDenim},
            .shoes = kChalk,
            .onHead = Quiff(kJet),
            .clothes = {ShirtFront(kChalk), Collar(kCharcoal), BackEmblem(kObjective), Belt(kCharcoal, kChrome)}};
}

// The cap is added here, so `hair` has to be something that fits under it: a Fringe, or hair
// lowered to stay inside the crown. The expression is left at Calm.
Look Officer(const Build& build, Color skin, const Model& hair) {
    return {.build = build,
            .skin = skin,
            .top = {kPoliceBlue, kShortSleeve},
            .trousers = {kNavy},
            .shoes = kRubber,
            .onHead = {hair, PeakedCap(kNavy, kObjective)},
            .clothes = {Tie(kNavy), Collar(kNavy), Badge(kObjective), Belt(kRubber, kChrome), Holster()}};
}

// `sleeves` is the height at which they end, one of the constants in `hem`, and not a colour like
// the field of that name in Look. Unlike Officer, it adds no headgear of its own, so `onHead` must
// bring the helmet or beret.
Look Trooper(const Build& build, Color skin, float sleeves, const Model& onHead) {
    return {.build = build,
            .skin = skin,
            .expression = Expression::Scowl,
            .top = {kOlive, sleeves},
            .trousers = {kOlive},
            .shoes = kRubber,
            .boots = true,
            .gloves = kDrab,
            .onHead = onHead,
            .clothes = {Vest(kDrab, kKhaki), Backpack(kKhaki.Shaded(0.8f))}};
}

// `build` is taken by value because the stoop is set on it, which leaves the shared constants as
// they are. `more` goes on over the tatters and may be left out. The shoes are a darker shade of
// the skin, so that the feet look bare.
Look Undead(Build build, const Garment& top, const Garment& trousers, const Model& hair, const Model& more = {}) {
    build.stoop = 1.f;
    return {.build = build,
            .skin = kRotten,
            .expression = Expression::Undead,
            .top = top,
            .trousers = trousers,
            .shoes = kRotten.Shaded(0.8f),
            .onHead = hair,
            .clothes = {Tatters(kRotten), more}};
}

}  // namespace

// Puts the models together anew on each call, so the result is worth keeping; AddPerson does so by
// caching the finished meshes. There is no default case: a Person added without a look here drops
// out of the switch and ends in the exception.
Look LookOf(Person person) {
    switch (person) {
        case Person::Protagonist: return Protagonist();

        // No build and no expression are given, which means the middling build and a calm face.
        // The skirt has the suit's own slate and so passes for part of the jacket.
        case Person::Clerk:
            return {.skin = kFair,
                    .top = {kSlate, kWrist},
                    .trousers = {kSlate.Shaded(0.85f)},
                    .shoes = kChestnut,
                    .onHead = ShortHair(kChestnut),
                    .clothes = {Suit(kSlate, kChalk, kRed), Skirt(kSlate, 0.86f, 0.f)}};
        case Person::Student:
            return {.build = kSlim,
                    .skin = kDark,
                    .top = {kMustard, kWrist},
                    .trousers = {kDenim},
                    .shoes = kChalk,
                    .onHead = Curls(kJet),
                    .clothes = {Hood(kMustard.Shaded(0.85f)), Backpack(kTeal)}};
        // Fringe supplies the hair below the cap, since a full head of hair has a dome of its own
        // that could poke through the crown.
        case Person::Docker:
            return {.build = kBurly,
                    .skin = kTan,
                    .top = {kSand, kElbow},
                    .trousers = {kDenim},
                    .shoes = kBark,
                    .boots = true,
                    .onHead = {Cap(kCabYellow, kCabYellow), Fringe(kGinger), Beard(kGinger)},
                    .clothes = {Braces(kDenim), Stripe(kDenim, 1.12f, 0.2f)}};
        // With no hat over it, Fringe leaves the top of the head bald.
        case Person::Pensioner:
            return {.build = kStout,
                    .skin = kFair,
                    .top = {kWood, kWrist},
                    .trousers = {kStone},
                    .shoes = kBark,
                    .onHead = {Fringe(kSilver), Moustache(kSilver)},
                    .clothes = {ShirtFront(kPowderBlue), Collar(kPowderBlue)}};
        // Trousers that end at kKnee, 0.51, make shorts, and the shins below take the skin's
        // colour.
        case Person::Tourist:
            return {.build = kStout,
                    .skin = kTan,
                    .top = {kTeal, kShortSleeve},
                    .trousers = {kSand, kKnee},
                    .shoes = kBark,
                    .onHead = {Fringe(kChestnut), BrimmedHat(kSand, kRed, 0.17f), Sunglasses()},
                    .clothes = {Stripe(kChalk, 1.28f, 0.07f), Satchel(kBark)}};
        // A trouser hem of kBareLegs, 1.1, is above the thighs, so the legs are bare and the skirt
        // alone covers them. It shares the trousers' colour to hide where one passes into the
        // other.
        case Person::Executive:
            return {.build = kSlender,
                    .skin = kBrown,
                    .top = {kChalk, kWrist},
                    .trousers = {kCharcoal, kBareLegs},
                    .shoes = kCharcoal,
                    .onHead = Bun(kJet),
                    .clothes = {ShirtFront(kRose), Skirt(kCharcoal, 0.6f, 0.f)}};
        // The stripe has the colour of the skin and reads as a bare midriff between top and
        // trousers. Change `.skin` and the stripe together.
        case Person::Jogger:
            return {.build = kSlender,
                    .skin = kFair,
                    .top = {Color::Hex(0xE8718D), kSleeveless},
                    .trousers = {kCharcoal, kKnee},
                    .shoes = kMint,
                    .onHead = {Ponytail(kBlond), Headband(kChalk)},
                    .clothes = Stripe(kFair, 1.08f, 0.11f)};
        // Top, trousers and skirt share one colour and so make a single dress.
        case Person::Shopper:
            return {.build = kFull,
                    .skin = kDark,
                    .top = {kTerracotta, kShortSleeve},
                    .trousers = {kTerracotta, kBareLegs},
                    .shoes = kChalk,
                    .onHead = LongHair(kJet, 1.6f),
                    .clothes = {Skirt(kTerracotta, 0.55f, 0.1f), Stripe(kChalk, 1.07f, 0.05f), Satchel(kSand)}};
        case Person::Artist:
            return {.build = kSlender,
                    .skin = kFair,
                    .top = {kPine, kWrist},
                    .trousers = {kCharcoal},
                    .shoes = kBark,
                    .boots = true,
                    .onHead = {LongHair(kGinger, 1.48f), Beret(kCharcoal)},
                    .clothes = {Scarf(kMustard), Skirt(kPine, 0.74f, 0.03f)}};
        case Person::Nurse:
            return {.build = kFull,
                    .skin = kTan,
                    .top = {kMint, kShortSleeve},
                    .trousers = {kMint.Shaded(0.88f)},
                    .shoes = kChalk,
                    .onHead = Ponytail(kChestnut),
                    .clothes = {Badge(kChalk), Collar(kChalk)}};

        // The half turn puts the peak at the back. As the rings are centred on kSkullZ and not on
        // z = 0, it also carries the cap's centre to the other side of the origin, which is why a
        // shift along z follows it.
        case Person::GangRunner:
            return {.build = kSlim,
                    .skin = kFair,
                    .expression = Expression::Scowl,
                    .top = {kGangPurple, kWrist},
                    .trousers = {kCharcoal},
                    .shoes = kChalk,
                    .onHead = {Fringe(kJet), Cap(kCharcoal, kGangPurple).Turned(0.f, 180.f, 0.f).At(0.f, 0.f, 0.01f),
                               Bandana(kRubber)},
                    .clothes = {Hood(kGangPurple.Shaded(0.8f)), BackEmblem(kChalk)}};
        // The headband covers no hair and none is given, so he is bald but for the beard.
        case Person::GangBruiser:
            return {.build = kBurly,
                    .skin = kBrown,
                    .expression = Expression::Scowl,
                    .top = {kGangPurple, kSleeveless},
                    .trousers = {kCharcoal},
                    .shoes = kChalk,
                    .onHead = {Headband(kGangPurple), Beard(kJet), Sunglasses()},
                    .clothes = {ShirtFront(kChalk), BackEmblem(kChalk), Belt(kRubber, kBrass)}};
        case Person::GangWoman:
            return {.build = kSlender,
                    .skin = kTan,
                    .expression = Expression::Scowl,
                    .top = {kGangPurple, kElbow},
                    .trousers = {kCharcoal},
                    .shoes = kRubber,
                    .boots = true,
                    .gloves = kRubber,
                    .onHead = LongHair(Color::Hex(0xE7DDF2), 1.62f),
                    .clothes = {ShirtFront(kRubber), BackEmblem(kChalk), Belt(kRubber, kChrome)}};
        // The braces join two pieces into the one Model that Officer takes as hair.
        case Person::Policeman: return Officer(kAthletic, kFair, {Fringe(kChestnut), Moustache(kChestnut)});
        // Ponytail includes the dome of ShortHair, which reaches 1.812, while the cap's top is
        // only 1.8 high at the back. Lowered by 0.012, the hair ends at 1.8 as well.
        case Person::Policewoman: return Officer(kSlender, kDark, Ponytail(kJet).At(0.f, -0.012f, 0.f));
        // The helmet goes on without hair, as its rim already comes down to 1.665 behind.
        case Person::Soldier: return Trooper(kAthletic, kTan, kWrist, Helmet(kDrab));
        case Person::Sergeant: return Trooper(kBurly, kDark, kShortSleeve, {Fringe(kJet), Beret(kDarkBrick)});
        // The beanie ends at 1.728 in front and the bandana at 1.672, which leaves a slit of 0.056
        // for the eyes.
        case Person::Gunman:
            return {.build = kAthletic,
                    .skin = kFair,
                    .expression = Expression::Scowl,
                    .top = {kCharcoal, kWrist},
                    .trousers = {kCharcoal},
                    .shoes = kRubber,
                    .boots = true,
                    .gloves = kRubber,
                    .onHead = {Beanie(kRubber), Bandana(kCrimson)},
                    .clothes = {Vest(kCrimson, kRubber), Holster()}};
        // His brim, at 0.19, is wider than the tourist's 0.17, which helps to tell the two hats
        // apart from a distance.
        case Person::Hitman:
            return {.skin = kTan,
                    .expression = Expression::Scowl,
                    .top = {kCharcoal, kWrist},
                    .trousers = {kRubber},
                    .shoes = kRubber,
                    .gloves = kCrimson,
                    .onHead = {Fringe(kJet), BrimmedHat(kCharcoal, kCrimson, 0.19f), Sunglasses()},
                    .clothes = {ShirtFront(kCrimson), Scarf(kCrimson), Skirt(kCharcoal, 0.55f, 0.08f)}};
        case Person::Thug:
            return {.build = kBurly,
                    .skin = kFair,
                    .expression = Expression::Scowl,
                    .top = {kThugOrange, kSleeveless},
                    .trousers = {kBark},
                    .shoes = kRubber,
                    .boots = true,
                    .gloves = kRubber,
                    .onHead = Mohawk(kCrimson),
                    .clothes = {Sash(kRubber), Belt(kRubber, kChrome)}};
        // The top has the colour of the skin, so he looks bare-chested under the braces. The two
        // have to change together.
        case Person::Brawler:
            return {.build = kBurly,
                    .skin = kBrown,
                    .expression = Expression::Scowl,
                    .top = {kBrown, kSleeveless},
                    .trousers = {kThugOrange},
                    .shoes = kRubber,
                    .boots = true,
                    .gloves = kChalk,
                    .onHead = Beard(kJet),
                    .clothes = {Braces(kRubber), Belt(kRubber, kBrass)}};
        case Person::Guard:
            return {.build = kBurly,
                    .skin = kTan,
                    .top = {kConcrete, kWrist},
                    .trousers = {kCharcoal},
                    .shoes = kRubber,
                    .onHead = {Fringe(kJet), Cap(kCharcoal, kRubber), Sunglasses()},
                    .clothes = {Stripe(Color::Hex(0xD4E83A), 1.24f, 0.09f), Collar(kCharcoal), Badge(kCharcoal),
                                Belt(kRubber, kChrome), Holster()}};

        // Roughened disturbs the neat dome of ShortHair, so that the same model serves for matted
        // hair.
        case Person::Zombie:
            return Undead(kSlim, {kConcrete, kShortSleeve}, {kBark, kKnee}, ShortHair(kJet).Roughened(0.02f));
        case Person::ZombieWoman:
            return Undead(kSlender, {kPlum, kSleeveless}, {kPlum, kBareLegs}, LongHair(kJet, 1.47f).Roughened(0.012f),
                          Skirt(kPlum, 0.62f, 0.07f).Roughened(0.025f));
        // The empty braces stand for no hair at all; they are needed to get to the last argument.
        // The stripe in kRotten shows a band of belly below the top.
        case Person::BloatedZombie:
            return Undead(kStout, {kKhaki, kSleeveless}, {kSlate}, {}, Stripe(kRotten, 1.08f, 0.11f));
        // All heights are those of an adult, since the scale is applied to the finished figure.
        // The trousers end at kThigh, 0.7, which comes to about 0.43 on the child.
        case Person::Child:
            return {.build = kChildish,
                    .skin = kFair,
                    .top = {kCabYellow, kShortSleeve},
                    .trousers = {kBlue, kThigh},
                    .shoes = kRed,
                    .onHead = {Fringe(kGinger), Cap(kRed, kChalk)},
                    .clothes = {Stripe(kChalk, 1.24f, 0.08f), Backpack(kLeaf)}};
        // Hidden goes with a mask that covers the whole face. The top matches the ashen skin, so
        // the body looks bare under the iron. The shackles are in `onLimbs` because anything in
        // `clothes` would be let out with this build, whose arms have a girth of 2.2.
        case Person::Boss:
            return {.build = kHulking,
                    .skin = kAshen,
                    .expression = Expression::Hidden,
                    .top = {kAshen, kSleeveless},
                    .trousers = {kCharcoal},
                    .shoes = kIron,
                    .boots = true,
                    .gloves = kIron,
                    .onHead = HornedMask(kIron, kDanger),
                    .clothes = {Pauldrons(kCrimson, kSand), Sash(kRubber), Furnace(kIron, kThugOrange),
                                Stripe(kIron, 1.06f, 0.12f), Loincloth(kCrimson.Shaded(0.7f))},
                    .onLimbs = Shackles(kIron, kSand)};
        // Leaves the switch for the exception below. MeshOf picks BurntBones for this person
        // before it would ask for a look, and any other caller must do the same.
        case Person::BurntSkeleton: break;
    }
    throw std::invalid_argument("A skeleton has no look");
}

}  // namespace content::people
