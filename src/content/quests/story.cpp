/*
 * Holds the quests and the vehicles they lend out as plain data, with positions worked out from
 * the city layout. Story lists the quests, which begin with one line and fork after CompanyCar:
 * one branch runs from HotSoup to CodeRed, the other from MindTheGap to CorporalFluff. Quests with
 * a vehicle first send the player to where it is parked, through Beside and LoanOf, so Loans and
 * the quests must agree. Within a quest, a Steal has to come before the Drive and Leave tasks that
 * use its vehicle.
 */
#include "content/quests/story.h"

#include "content/templates/vehicles/fleet.h"

// A courier's first week. Mira runs the office, Otto the garage, and the Rust Dogs have taken what the General loves
// most.
namespace content::quests {

using namespace engine;
using enum KavoGame::Character::CharacterController::Faction;
using vehicles::Car;
using Gun = KavoGame::Shop::WeaponNameList;
using Model = KavoGame::Vehicle::VehicleList;
using Kind = KavoGame::Vehicle::VehicleType;

namespace {

// Leaves the model open and fixes only the kind. It is also the key of a loan, so LoanOf finds the
// coupe listed under it and not the taxi, whose model differs.
constexpr Wanted kAnyCar{Model::None, Kind::Car};
constexpr Wanted kMotorbike{Model::None, Kind::Moto};
constexpr Wanted kTaxi{Model::Taxi, Kind::Car};
constexpr Wanted kAmbulance{Model::Ambulance, Kind::Car};
constexpr Wanted kPoliceCar{Model::Police, Kind::Car};

/// Metres to the right of and ahead of a named place.
Vec3 At(std::string_view name, float right = 0.f, float ahead = 0.f) {
    const city::Place& place = city::TheLayout().PlaceNamed(name);
    return place.position + place.Rotation() * Vec3{right, 0.f, ahead};
}

// Moves the point onto the nearest lane, so that a driving goal lies where a vehicle can go and
// not at the middle of the place.
Vec3 RoadBy(std::string_view name) {
    return city::TheLayout().LaneNear(At(name)).position;
}

// The result keeps the name of the place it stands by, though its position is shifted. `turn` is
// added to that place's own yaw, so 180 faces the other way.
city::Place Parked(std::string_view name, float right, float ahead, float turn = 0.f) {
    return {std::string{name}, At(name, right, ahead), city::TheLayout().PlaceNamed(name).yaw + turn};
}

// Both fields have to match exactly. The loan is returned as a copy because the list lives only
// inside this call.
Loan LoanOf(const Wanted& vehicle) {
    const std::vector<Loan> loans = Loans();
    const auto found = std::ranges::find_if(loans, [&](const Loan& loan) {
        return loan.vehicle.SpecificVehicleName == vehicle.SpecificVehicleName &&
               loan.vehicle.VehicleType == vehicle.VehicleType;
    });
    // A quest that asks for a vehicle without a loan stops Story with this error, before a table
    // is made from it.
    if (found == loans.end()) {
        throw std::invalid_argument{fmt::format("no loan stands ready for a {} {}", NameOf(vehicle.VehicleType),
                                                NameOf(vehicle.SpecificVehicleName))};
    }
    return *found;
}

/// Before its nose.
Reach Beside(const Wanted& vehicle) {
    const city::Place place = LoanOf(vehicle).place;
    return {place.position + place.Rotation() * kForward * 3.5f};
}

// The only quest without `after`, so it hangs directly in the container and the others descend
// from it.
Quest FirstDay() {
    return {.name = "FirstDay",
            .title = "First day",
            .start = At("Plaza", 3.f, 10.f),
            .lines = {{"Mira", "Kavo Couriers. You must be the new legs."},
                      {"You", "I also have arms."},
                      {"Mira", "We'll get to those. Follow the arrow to the weapon shop. Your uniform is waiting."}},
            .tasks = {{"Walk to the weapon shop", Reach{At("Weapon Shop", 4.f)}},
                      {"Report at the market",
                       Reach{At("Market")},
                       {{"You", "The uniform is a pistol?"},
                        {"Mira", "One size fits all. It's yours once you have signed, at the market."}}}},
            .money = 300,
            .gun = Gun::Glock};
}

// Two quests name this one in `after`, which is where the story forks. Otto's last line belongs to
// the Leave goal and is stored as the arrival dialog, not as the dialog of the task.
Quest CompanyCar() {
    return {.name = "CompanyCar",
            .after = "FirstDay",
            .title = "Company car",
            .start = At("Weapon Shop", 9.f),
            .lines = {{"Otto", "Otto, from the garage. Every courier gets a company car."},
                      {"You", "Which company's?"},
                      {"Otto", "We don't ask. A doctor wants one left at the hospital."}},
            .tasks = {{"Find the car on the plaza", Beside(kAnyCar)},
                      {"Get into a car", Steal{kAnyCar}},
                      {"Leave the car at the hospital",
                       Leave{RoadBy("Hospital"), {{"Otto", "That's the spot. Stop, get out, and look innocent."}}}}},
            .money = 500,
            .gun = Gun::Bat,
            .respect = {{Civilian, 4.f}}};
}

// The 65 seconds are also spoken in the first line, so the two have to change together. The last
// task carries 15 more seconds of its own for the longer way to the pond.
Quest HotSoup() {
    return {.name = "HotSoup",
            .after = "CompanyCar",
            .title = "Hot soup",
            .start = At("Hospital", 5.f),
            .lines = {{"Mira", "One soup, for the park keeper. It stays hot for sixty-five seconds."},
                      {"Mira", "We measured. Run."}},
            .tasks = {{"Take the soup to the park", Reach{At("Park")}},
                      {"Find the keeper at the pond",
                       Reach{At("Pond")},
                       {{"Mira", "He has wandered off to the pond. Put a lid on it."}},
                       15.f}},
            .seconds = 65.f,
            .money = 400};
}

// The Repeat reads as two rounds over two tasks: it leads back to the knoll, the second node
// before it. A further stop in the loop has to raise the second number, or the loop would start at
// the gate.
Quest Laps() {
    return {.name = "Laps",
            .after = "HotSoup",
            .title = "A walk in the park",
            .start = At("Pond", 6.f, -2.f),
            .lines = {{"Keeper", "The General pays me to walk his hamster. I lost it on Tuesday."},
                      {"Keeper",
                       "He watches through a telescope. Do two laps and hold your hand as if there were a leash."}},
            .tasks = {{"Walk to the knoll", Reach{At("Knoll")}},
                      {"Walk to the gate", Reach{At("Park")}},
                      {"Go round again",
                       Repeat{2, 2},
                       {{"Keeper", "Very convincing. Once more, and let it sniff a tree."}}}},
            .money = 450,
            .gun = Gun::GolfClub,
            .respect = {{Military, 2.f}}};
}

// The three driving tasks share the one theft before them, so each of them leads back to "Get into
// a taxi". The taxi is lent at the same station, 12 m to the left of the start.
Quest FarePlay() {
    return {.name = "FarePlay",
            .after = "Laps",
            .title = "Fare play",
            .start = At("Park Station", 5.f, 1.f),
            .lines = {{"Otto", "My cousin drives a taxi, but he is busy being questioned."},
                      {"Otto", "Take his fares. The meter is broken, so charge by mood."}},
            .tasks = {{"Find the taxi", Beside(kTaxi)},
                      {"Get into a taxi", Steal{kTaxi}},
                      {"Pick up a fare in Garden Lane", Drive{RoadBy("Garden Lane")}},
                      {"Drive to the beach",
                       Drive{RoadBy("Beach")},
                       {{"Fare", "The beach. And no talking."},
                        {"Fare", "Did you hear that the Rust Dogs have a hamster now?"}}},
                      {"Leave the taxi at the marina",
                       Leave{RoadBy("Marina"), {{"Otto", "Leave it there. He is leaving by boat."}}}}},
            .money = 800,
            .gun = Gun::Shotgun};
}

// It starts at the marina, where the previous quest ends and where the ambulance is lent. The
// General speaks with the last task and not on arrival, so his lines follow the goal and Leave
// gets none.
Quest CodeRed() {
    return {.name = "CodeRed",
            .after = "FarePlay",
            .title = "Code red",
            .start = At("Marina", 4.f),
            .lines = {{"Mira",
                       "The General has put down his telescope and looked in the cage. He is lying on the airfield."}},
            .tasks = {{"Fetch the ambulance", Beside(kAmbulance)},
                      {"Get into an ambulance", Steal{kAmbulance}},
                      {"Drive to the airfield", Drive{RoadBy("Airfield")}},
                      {"Leave the ambulance at the hospital",
                       Leave{RoadBy("Hospital")},
                       {{"General", "Corporal Fluff. Missing in action. Drive, man."}},
                       90.f}},
            .seconds = 240.f,
            .money = 1200,
            .gun = Gun::M4A1,
            .respect = {{Military, 6.f}}};
}

// Opens the second branch, alongside HotSoup. It has neither a theft nor a time, as the player
// goes by metro.
Quest MindTheGap() {
    return {.name = "MindTheGap",
            .after = "CompanyCar",
            .title = "Mind the gap",
            .start = At("Plaza Station", 5.f, 1.f),
            .lines = {{"Mira",
                       "A letter for the harbour. Take the metro: down the stairs, and pick the station in the south."},
                      {"You", "Is it safe?"},
                      {"Mira", "It has never once been seen to move."}},
            .tasks = {{"Go to Harbour Station", Reach{At("Harbour Station", 0.f, 2.f)}}},
            .money = 350,
            .gun = Gun::Uzi};
}

// Collect holds no position, so the Reach before it is what leads to the yard, 20 m behind its
// middle. The count of 2 is also spoken by Mira. The respect goes both ways: 4 up with the police,
// 4 down with the gang.
Quest RustDogs() {
    return {.name = "RustDogs",
            .after = "MindTheGap",
            .title = "Lost luggage",
            .start = At("Harbour Station", 6.f, 1.f),
            .lines = {{"Mira", "The Rust Dogs have borrowed two of our cases. They are in the freight yard."},
                      {"Mira", "There are four of them, so ask nicely, and from a distance."}},
            .tasks = {{"Go to the freight yard", Reach{At("Freight Yard", 0.f, -20.f)}},
                      {"Take the cases from the gang in the freight yard", Collect{Item::Case, 2}}},
            .money = 900,
            .gun = Gun::DesertEagle,
            .respect = {{Police, 4.f}, {Gang, -4.f}}};
}

// The empty braces in the last task stand for its lines, since the fields are given in order and
// the 40 seconds come after them. The motorbike waits 12 m ahead of the start, on the same road.
Quest TwoWheels() {
    return {
        .name = "TwoWheels",
        .after = "RustDogs",
        .title = "Ice cream",
        .start = At("Dock Road"),
        .lines = {{"Otto", "Twelve litres of vanilla, for the sea wall and downtown. The fridge is you, going fast."}},
        .tasks = {{"Find the motorbike", Beside(kMotorbike)},
                  {"Get on a motorbike", Steal{kMotorbike}},
                  {"Ride to the sea wall", Drive{RoadBy("Seawall")}},
                  {"Ride downtown", Drive{RoadBy("Downtown")}, {}, 40.f}},
        .seconds = 110.f,
        .money = 1000,
        .gun = Gun::Magnum};
}

// The patrol car is lent at the tank farm, far from the sergeant who starts the quest, and he
// names the spot in his first line. Moving the loan means changing that line too.
Quest BorrowedBlues() {
    return {
        .name = "BorrowedBlues",
        .after = "TwoWheels",
        .title = "Borrowed blues",
        .start = At("Downtown"),
        .lines = {{"Sergeant Pell",
                   "I parked my patrol car by the tank farm, and then I sort of walked home. The siren may be on."},
                  {"Sergeant Pell", "Get it back to the station before the count, and I will owe you a blind eye."}},
        .tasks = {{"Find the patrol car", Beside(kPoliceCar)},
                  {"Get into a police car", Steal{kPoliceCar}},
                  {"Leave it at the police station",
                   Leave{RoadBy("Police Station"), {{"Sergeant Pell", "Eleven, twelve. All there, as I said."}}}}},
        .money = 1100,
        .gun = Gun::Ak74,
        .respect = {{Police, 8.f}}};
}

// Closes the second branch and pays the most. The hamster has to be collected before the walk to
// the Spire, and the two replies there belong to that last task, so they are its dialog and not
// the quest's.
Quest CorporalFluff() {
    return {
        .name = "CorporalFluff",
        .after = "BorrowedBlues",
        .title = "Corporal Fluff",
        .start = At("Police Station", -6.f),
        .lines = {{"Sergeant Pell",
                   "A tip, for your trouble. The Rust Dogs have a new boss. Small, furry, military bearing."},
                  {"You", "They kidnapped the hamster?"},
                  {"Sergeant Pell", "At first."}},
        .tasks = {{"Go to the freight yard", Reach{At("Freight Yard", 0.f, -20.f)}},
                  {"Take the hamster from the gang in the freight yard", Collect{Item::Hamster, 1}},
                  {"Bring Corporal Fluff to the Spire",
                   Reach{At("Spire")},
                   {{"General", "You have him? Meet me at the Spire. There will be a parade, a medal, and one seed."},
                    {"Mira", "Not bad for a first week, Legs. The city is yours. Bring it back with a full tank."}}}},
        .money = 5000,
        .gun = Gun::RPG,
        .respect = {{Military, 10.f}, {Gang, -10.f}}};
}

}  // namespace

// LoanOf takes the first entry whose wanted vehicle matches, so each needs its own key. The quests
// use five: an entry that is removed makes the quest that looks for it throw, and one that is
// moved takes the quest's first goal along.
std::vector<Loan> Loans() {
    return {{kAnyCar, Parked("Plaza", -3.f, -10.f, 180.f), templates::DrivableCar(Car::Coupe)},
            {kTaxi, Parked("Park Station", -7.f, 1.f), templates::DrivableCar(Car::Taxi)},
            {kAmbulance, Parked("Marina", -8.f, 0.f), templates::DrivableCar(Car::Ambulance)},
            {kMotorbike, Parked("Dock Road", 0.f, 12.f), templates::Motorcycle()},
            {kPoliceCar, Parked("Tank Farm", 0.f, 4.f, 180.f), templates::DrivableCar(Car::Police)}};
}

// A quest has to stand after the one it names in `after`, because MakeTable looks for that one
// among those already added. MindTheGap may therefore come late, although it follows CompanyCar.
// The position also sets the index of the map mark, so a quest put in the middle shifts the marks
// of those behind it.
std::vector<Quest> Story() {
    return {FirstDay(),   CompanyCar(), HotSoup(),   Laps(),          FarePlay(),     CodeRed(),
            MindTheGap(), RustDogs(),   TwoWheels(), BorrowedBlues(), CorporalFluff()};
}

}  // namespace content::quests
