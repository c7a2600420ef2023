/*
 * Turns the cast into exhibits: people and heroes' robots standing in rows, then the same figures
 * in several motions. The small makers return templates that build the figure and start its clip
 * only when they are placed. Group and InMotion collect such templates and leave the arrangement
 * to Row.
 */
#include "content/art/people/cast.h"
#include "content/art/people/heroes.h"
#include "content/art/people/motion/ground.h"
#include "content/scenes/gallery/exhibits.h"
#include "engine/animation/clip_player.h"
#include "engine/base/enum_names.h"
#include "engine/scene/object.h"

namespace content::gallery {

using namespace engine;
using namespace people;

namespace {

using ClipMaker = Clip (*)();

// The clip travels as a function, so it is made afresh whenever the exhibit is placed.
Template PersonExhibit(Person person, ClipMaker clip) {
    return {std::string{NameOf(person)}, [=](Object& root) {
                AddPerson(root, person);
                root.Add<ClipPlayer>().Play(clip());
            }};
}

// `hero` counts from 0 to kHeroCount - 1, and picks both the name and the figure.
Template RobotExhibit(int hero, ClipMaker clip) {
    return {std::string{HeroName(hero)}, [=](Object& root) {
                AddRobot(root, hero);
                root.Add<ClipPlayer>().Play(clip());
            }};
}

Template EagleExhibit(int hero, ClipMaker clip) {
    return {std::string{HeroName(hero)} + "'s eagle", [=](Object& root) {
                AddEagle(root, hero);
                root.Add<ClipPlayer>().Play(clip());
            }};
}

Template CarExhibit(int hero) {
    return {std::string{HeroName(hero)} + "'s car", [=](Object& root) { AddHeroCar(root, hero); }};
}

Template Group(std::string name, Person first, Person last, float spacing) {
    Exhibits members;
    for (const auto& [person, personName] : kMembersOf<Person>) {
        // Both ends belong to the group. The choice goes by the order of the enum, so a person
        // inserted between the two joins the group unasked.
        if (person >= first && person <= last) members.push_back(PersonExhibit(person, Idle));
    }
    return Row(std::move(name), members, spacing);
}

/// The same figure in each of `clips`.
template <class Who>
Template InMotion(std::string name, Template (*exhibit)(Who, ClipMaker), Who who,
                  std::initializer_list<ClipMaker> clips, float spacing) {
    // `Who` is a Person or a hero's number; the maker and the figure have to agree on it.
    Exhibits copies;
    for (const ClipMaker clip : clips) copies.push_back(exhibit(who, clip));
    return Row(std::move(name), copies, spacing);
}

}  // namespace

Exhibits People() {
    Exhibits exhibits{Group("Civilians", Person::Protagonist, Person::Nurse, 0.9f),
                      Group("Armed people", Person::GangRunner, Person::Guard, 0.9f),
                      Group("Monsters and a child", Person::Zombie, Person::BurntSkeleton, 1.5f)};
    // After the groups, every person gets an exhibit of their own. The spacing grows with the
    // figure: at a scale of 1.5 the copies stand 1.8 m apart instead of 1.2.
    for (const auto& [person, name] : kMembersOf<Person>) {
        exhibits.push_back(
            InMotion(std::string{name}, PersonExhibit, person, {Idle, Walk, Run, Sprint}, 1.2f * ScaleOf(person)));
    }
    return exhibits;
}

Exhibits Heroes() {
    Exhibits robots;
    Exhibits exhibits;
    // Each hero adds three exhibits in a row: the robot, the eagle and the car.
    for (int hero = 0; hero < kHeroCount; ++hero) {
        const std::string name{HeroName(hero)};
        robots.push_back(RobotExhibit(hero, RobotPoised));
        exhibits.push_back(InMotion(name, RobotExhibit, hero, {RobotPoised, Walk, Run}, 1.6f));
        exhibits.push_back(InMotion(name + "'s eagle", EagleExhibit, hero, {EagleHover, EagleFlap, EagleGlide}, 4.6f));
        exhibits.push_back(CarExhibit(hero));
    }
    // The row of all robots can be made only after the loop has collected them, so it is put in
    // front afterwards.
    exhibits.insert(exhibits.begin(), Row("Heroes", robots, 1.25f));
    return exhibits;
}

}  // namespace content::gallery
