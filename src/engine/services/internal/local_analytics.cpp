/*
 * Appends each event and user property as a line of JSON to a file in the profile folder. Both
 * kinds go through `Record`, which adds the time and the current user and hands the text to
 * `AppendLine`, where a file about to grow too large is first renamed. Without a profile nothing
 * is written.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/services/analytics.h"
#include "engine/services/internal/json_file.h"
#include "engine/services/internal/local_services.h"
#include "engine/services/local.h"

namespace engine::services {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// A file that would outgrow its limit first becomes the older one, in place of the one before it.
void AppendLine(const fs::path& file, const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // The sum leaves out the line break, hence `>=`: 1,048,000 bytes and a line of 576 make
    // 1,048,576, which the break would exceed. A file that does not exist yet sets `error`, so no
    // rename is tried.
    if (!error && size + line.size() >= kLargestAnalyticsBytes) fs::rename(file, fs::path{file} += ".1", error);

    std::ofstream stream{file, std::ios::app | std::ios::binary};
    if (!(stream << line << '\n' << std::flush)) log::Warning("{} cannot be written", file.string());
}

class LocalAnalytics final : public AnalyticsService {
public:
    void CheckDependencies(Delegate<Status> done) override {
        // The fault is read when the answer is given, so a test can still change it after the
        // call.
        detail::AnswerLater([done] { done(Faults().analyticsUnavailable ? Status::Unavailable : Status::Available); });
    }

    void SetUserId(std::string id) override { userId = std::move(id); }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        Record({{"property", name}, {"value", value}});
    }

    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        Json values = Json::object();
        for (const Parameter& parameter : parameters)
            std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
        Record({{"event", name}, {"parameters", std::move(values)}});
    }

private:
    void Record(const Json& what) const {
        const fs::path file = detail::InProfile(kAnalyticsFile);
        if (file.empty()) return;
        Json record{{"time", calendar::Format(calendar::UtcNow(), "%Y-%m-%dT%H:%M:%SZ")}, {"user", userId}};
        record.update(what);
        constexpr int kOnOneLine = -1;
        // Text that is not valid UTF-8 gets replacement characters; the default handler would
        // throw.
        AppendLine(file, record.dump(kOnOneLine, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace));
    }

    // Empty until `SetUserId`. Lines already written keep the user they had.
    std::string userId;
};

}  // namespace

AnalyticsService& Analytics() {
    static PerRun<LocalAnalytics> analytics;
    return *analytics;
}

}  // namespace engine::services
