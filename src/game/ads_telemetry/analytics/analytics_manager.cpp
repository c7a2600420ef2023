/*
 * Hands each event from the game to the outside through one hub. The first hub to be created
 * becomes the shared instance; a later one destroys its own object. The base hub only writes
 * events to the log, while the derived one passes them to the adapters it collected at creation,
 * and the engine's adapter forwards them to the analytics service.
 */
#include "game/ads_telemetry/analytics/analytics_manager.h"

#include "engine/base/log.h"
#include "engine/services/analytics.h"
#include "game/core/profile/base_profile.h"

namespace UITemplate::Analytics {
namespace {

using namespace engine;
using game::BaseProfile;

/// The name of both the event and the profile entry that says whether it is still to be sent.
constexpr std::string_view kFirstStart = "UITemplate-is-first-start";

}  // namespace

void BaseAnalyticsManager::OnCreate() {
    if (Instance) return Destroy(Self());
    Instance = this;
    KeepAcrossLoads(Self());
}

void BaseAnalyticsManager::OnStart() {
    // The fallback of true makes a profile without the entry count as a first start.
    if (!BaseProfile::ResolveValue(kFirstStart, true)) return;
    // Cleared before sending, so later starts return early.
    BaseProfile::StoreValue(false, kFirstStart);
    // A virtual call, so in the derived hub this reaches the adapters and not the log.
    SendEvent(kFirstStart);
}

void BaseAnalyticsManager::SendIntEvent(std::string_view eventName, std::string_view valueName, int value) {
    log::Info("Analytics: Dummy event hit. '{0}.{1} = {2}'", eventName, valueName, value);
}

void BaseAnalyticsManager::SendEvent(std::string_view eventName) {
    log::Info("Analytics: Dummy event hit. '{0}'", eventName);
}

void AnalyticsManager::OnCreate() {
    BaseAnalyticsManager::OnCreate();
    // Only the kept hub collects adapters, because the base call may just have destroyed this
    // object. The list is not refreshed, so an adapter added later gets no events.
    if (Instance.Pointer() == this) adapters = Self().GetAll<BaseAnalyticsAdapter>();
}

void AnalyticsManager::SendIntEvent(std::string_view eventName, std::string_view valueName, int value) {
    for (const auto adapter : adapters) adapter->SendIntEvent(eventName, valueName, value);
}

void AnalyticsManager::SendEvent(std::string_view eventName) {
    for (const auto adapter : adapters) adapter->SendEvent(eventName);
}

void EngineAnalyticsAdapter::SendIntEvent(std::string_view eventName, std::string_view valueName, int value) {
    services::Analytics().LogEvent(eventName, {{std::string{valueName}, value}});
}

void EngineAnalyticsAdapter::SendEvent(std::string_view eventName) {
    services::Analytics().LogEvent(eventName);
}

}  // namespace UITemplate::Analytics
