#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// The city kit's analytics: one hub for the whole run, which hands each event to its adapters.
namespace UITemplate::Analytics {

class IAnalyticsManager {
public:
    virtual void SendIntEvent(std::string_view eventName, std::string_view valueName, int value) = 0;
    virtual void SendEvent(std::string_view eventName) = 0;

protected:
    ~IAnalyticsManager() = default;
};

/// A hub that only logs. The first one is kept, and reports the first start of an installation.
class BaseAnalyticsManager : public engine::Component, public IAnalyticsManager {
public:
    /// Empty when there is no hub.
    static inline engine::Ref<IAnalyticsManager> Instance;

    void SendIntEvent(std::string_view eventName, std::string_view valueName, int value) override;
    void SendEvent(std::string_view eventName) override;

protected:
    void OnCreate() override;

private:
    void OnStart() override;
};

/// Passes events on to one analytics facility.
class BaseAnalyticsAdapter : public engine::Component {
public:
    virtual void SendIntEvent(std::string_view /*eventName*/, std::string_view /*valueName*/, int /*value*/) {}
    virtual void SendEvent(std::string_view /*eventName*/) {}
};

/// The hub that sends through the adapters on its own object, in their order there.
class AnalyticsManager final : public BaseAnalyticsManager {
public:
    void SendIntEvent(std::string_view eventName, std::string_view valueName, int value) override;
    void SendEvent(std::string_view eventName) override;

private:
    void OnCreate() override;

    std::vector<engine::Ref<BaseAnalyticsAdapter>> adapters;
};

class EngineAnalyticsAdapter final : public BaseAnalyticsAdapter {
public:
    void SendIntEvent(std::string_view eventName, std::string_view valueName, int value) override;
    void SendEvent(std::string_view eventName) override;
};

}  // namespace UITemplate::Analytics

namespace UITemplate {

/// The hub's own diagnostics, which are switched off.
struct Debug {
    static void InitLog() {}
    static void Log(std::string_view) {}
    static void LogMessage(std::string_view) {}
    static void LogFormat(std::string_view, const auto&...) {}
};

}  // namespace UITemplate
