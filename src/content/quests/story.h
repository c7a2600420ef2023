#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "content/city/layout.h"
#include "game/world/quests/dialog_manager.h"
#include "game/world/quests/tasks.h"

// The words in which the city's quests are written. The build turns them into the table that the game reads.
namespace content::quests {

using Lines = std::vector<KavoGame::DialogSystem::Dialog::DialogReplica>;
using Item = KavoGame::GlobalComponent::Qwest::QwestPickupType;
using Wanted = KavoGame::GlobalComponent::Qwest::WantedVehicle;

struct Reach {
    engine::Vec3 point;
};
/// From the gang.
struct Collect {
    Item item;
    int count;
};
struct Repeat {
    /// How often the loop runs, and how many tasks it has.
    int times;
    int tasks;
};
/// The tasks after it want the same kind of vehicle, and come back here when the player has lost it.
struct Steal {
    Wanted vehicle;
};
struct Drive {
    engine::Vec3 point;
};
struct Leave {
    engine::Vec3 point;
    Lines onArrival;
};

struct Task {
    std::string text;
    std::variant<Reach, Collect, Repeat, Steal, Drive, Leave> goal;
    Lines lines;
    float moreSeconds = 0.f;
};

struct Quest {
    /// Players' profiles hold it.
    std::string name;
    /// The name of one that comes earlier in the list, or none.
    std::string after;
    std::string title;
    engine::Vec3 start;
    Lines lines;
    std::vector<Task> tasks;
    float seconds = 0.f;
    int money = 0;
    KavoGame::Shop::WeaponNameList gun = KavoGame::Shop::WeaponNameList::None;
    std::vector<KavoGame::GlobalComponent::Qwest::FactionRelationReward> respect;
};

std::vector<Quest> Story();

/// A vehicle that always stands ready for a quest.
struct Loan {
    Wanted vehicle;
    city::Place place;
    engine::Template what;
};
std::vector<Loan> Loans();

/// In the data folder.
inline constexpr char kTableFile[] = "baked/quests/quests.json";
/// Builds the quests as nodes, each with the map mark of its own index, and has the maker turn those into a table.
KavoGame::GlobalComponent::Qwest::QuestTable MakeTable(const std::vector<Quest>& quests);
void Bake(const std::filesystem::path& folder);

}  // namespace content::quests
