#pragma once

#include <vector>

#include "content/art/people/skeleton.h"

namespace content::people {

/// Everybody but the heroes, who are in heroes.h.
enum class Person {
    Protagonist,  ///< the player of the city mode

    Clerk,
    Student,
    Docker,
    Pensioner,
    Tourist,
    Executive,
    Jogger,
    Shopper,
    Artist,
    Nurse,

    GangRunner,
    GangBruiser,
    GangWoman,
    Policeman,
    Policewoman,
    Soldier,
    Sergeant,
    Gunman,
    Hitman,
    Thug,
    Brawler,
    Guard,

    Zombie,
    ZombieWoman,
    BloatedZombie,
    Child,
    Boss,
    BurntSkeleton,
};

inline constexpr Person kCivilians[] = {Person::Clerk,   Person::Executive, Person::Student,   Person::Jogger,
                                        Person::Docker,  Person::Shopper,   Person::Pensioner, Person::Artist,
                                        Person::Tourist, Person::Nurse};
inline constexpr Person kGangMembers[] = {Person::GangRunner, Person::GangBruiser, Person::GangWoman};
inline constexpr Person kPolice[] = {Person::Policeman, Person::Policewoman};
inline constexpr Person kSoldiers[] = {Person::Soldier, Person::Sergeant};
inline constexpr Person kGunmen[] = {Person::Gunman, Person::Hitman};
inline constexpr Person kThugs[] = {Person::Thug, Person::Brawler};
inline constexpr Person kZombies[] = {Person::Zombie, Person::ZombieWoman, Person::BloatedZombie};

/// Puts "metarig" with the bones, and "Body" with the skinned mesh, under `model`, and gives `model` the person's
/// scale. Returns the bones by `Bone`.
///
///     AddPerson(root.AddChild("Model"), Person::Clerk);
std::vector<engine::Object*> AddPerson(engine::Object& model, Person person);

/// The person's height over `kHeight`: 1 for all but the child and the boss, so that seats and ragdolls fit any adult.
float ScaleOf(Person person);

}  // namespace content::people
