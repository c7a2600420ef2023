#include "game/mission/save/manager.h"

#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/services/device.h"
#include "engine/storage/store.h"
#include "game/ads_telemetry/analytics/tracker.h"
#include "game/core/constants.h"
#include "game/core/json/torvel_serializier.h"

namespace game {
namespace {

using namespace engine;
using KavoGame::GlobalComponent::TorvelSerializier;

constexpr int kFrameRate = 50;
constexpr std::string_view kRecordWasCreated = "FirstTime";
constexpr std::string_view kLevelScene = "GamePlay";

/// Nothing if the text is no record.
json::GraphOf<Database> ParseRecord(std::string_view text) {
    try {
        return TorvelSerializier::JSONDeserialize<Database>(text);
    } catch (const json::Error&) {
        return {};
    }
}

/// How many members of the record the text lacks, or holds in a form that does not read, such as a number too large.
std::size_t UnreadMembers(std::string_view text, const json::Graph& record) {
    const json::Document document{text};
    const auto& fields = std::get<json::RecordForm>(json::TypeOf<Database>().form).fields;
    const auto isMissing = [&](const json::Field& field) { return !document.Root().Member(field.name); };
    return record.undecoded + static_cast<std::size_t>(std::ranges::count_if(fields, isMissing));
}

/// Adds the whole seconds since `countedUpTo`, which it moves on to now.
int WithTimeSince(float& countedUpTo, int seconds) {
    const double passed = std::trunc(time::Now() - std::exchange(countedUpTo, time::Now()));
    return RoundToInt(seconds + passed);
}

}  // namespace

void Manager::OnCreate() {
    if (instance) {
        Destroy(*this);
    } else {
        instance = this;
        KeepAcrossLoads(Self());
    }
    time::SetFrameRateTarget(kFrameRate);
    *_timeInGame = time::Now();
}

void Manager::OnStart() {
    if (store::Has(kRecordWasCreated)) return ReadData();
    store::SetInt(kRecordWasCreated, 1);
    UseNewRecord();
    SaveData();
}

void Manager::SaveData() {
    if (!database) return;
    store::SetText(Constants::DATABASE, json::Write(*database, json::RootTag::Omitted));
    store::Flush();
}

// The record goes in first, so that a setting which flushes by itself takes it along.
void Manager::SaveDataWith(const std::function<void()>& writeSettings) {
    if (database) store::SetText(Constants::DATABASE, json::Write(*database, json::RootTag::Omitted));
    writeSettings();
    store::Flush();
}

void Manager::ReadData() {
    const std::string text = store::Text(Constants::DATABASE);
    if (json::GraphOf<Database> record = ParseRecord(text)) {
        if (const std::size_t unread = UnreadMembers(text, record)) {
            log::Warning(
                "The saved coins and play times in \"{}\" have {} unreadable members, which start again from 0.",
                Constants::DATABASE, unread);
        }
        database = *record;
        recordMemory = std::move(record.heap);
        if (database->KeepInRange(Constants::DATABASE)) SaveData();
        return;
    }
    if (!text.empty()) {
        log::Error("The saved coins and play times cannot be read, and start again from nothing.");
    }
    UseNewRecord();
}

void Manager::UseNewRecord() {
    recordMemory = {};
    database = recordMemory.Make<Database>();
}

// The record is saved first, so the time that this pause counts is stored by the next pause or by the quit.
void Manager::OnPause() {
    // A game started in the background is paused before its manager starts, and has no record to count into yet.
    if (!database) return;
    SaveData();
    CountPlayTime();
    Analytics::Tracker::SetUserProperties(
        {Analytics::USER_PROPERTIES_TYPE::time_play, fmt::format("{:.7G}", time::Now() - *_timeInGame)});
}

void Manager::CountPlayTime() {
    database->SetTimePlay(WithTimeSince(lastTimePlay, database->TimePlay()));
    if (scenes::CurrentName() == kLevelScene) {
        database->SetTimePlayLevel(WithTimeSince(lastTimePlayInGame, database->TimePlayLevel()));
    }
}

void Manager::ShowMessage(std::string_view msg) {
    services::Device().ShowToast(msg);
}

void Manager::CollectForceAds() {
    if (++countForceAdsCollect == forceAdsCollect) countForceAdsCollect = 0;
}

}  // namespace game
