#pragma once

#include <functional>
#include <string_view>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"
#include "game/mission/save/database.h"

namespace game {

/// Holds the mission mode's save record for the whole run. Once the record exists, it reaches the settings store when
/// the application pauses or quits, when coins are paid for a won level or a video, when a level is left, and along
/// with a setting that tells that coins were paid or spent. Coins picked up in a level wait for its end.
class Manager final : public engine::Component {
public:
    static inline engine::Ref<Manager> instance;
    /// Empty until the first manager has started.
    static inline engine::Ref<Database> database;

    void SaveData();
    /// For the settings that tell that coins were paid or spent, such as a claimed reward or a bought character: stores
    /// what `writeSettings` writes in one transaction with the record, so that a kill leaves both or neither. Change
    /// the coins first.
    static void SaveDataWith(const std::function<void()>& writeSettings);
    /// Replaces `database` with the stored record, or with a new one if that is missing or unreadable.
    void ReadData();
    /// Shows a toast.
    void ShowMessage(std::string_view msg);
    /// Counts a pick-up.
    void CollectForceAds();

    /// The game time up to which the time in "GamePlay" has been counted. That scene sets it as it starts.
    float lastTimePlayInGame = 0.f;
    /// Runs from 0 up to `forceAdsCollect`, and starts again.
    int countForceAdsCollect = 0;
    int forceAdsCollect = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause() override;
    void OnQuit() override { SaveData(); }

    void UseNewRecord();
    void CountPlayTime();

    static inline engine::PerRun<float> _timeInGame;  // the game time at which a manager was last created

    json::Heap recordMemory;   // owns `database`
    float lastTimePlay = 0.f;  // the game time up to which the play time has been counted
};

}  // namespace game
