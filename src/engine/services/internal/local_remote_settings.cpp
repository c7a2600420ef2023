/*
 * Serves numbers from three maps: the defaults, the values last fetched from a file in the profile
 * folder, and the values in force. `Fetch` fills only the second and `Activate` copies it to the
 * third, so a fetch changes no result of `Number` until it is activated.
 */
#include <algorithm>
#include <climits>

#include "engine/base/per_run.h"
#include "engine/services/internal/json_file.h"
#include "engine/services/internal/local_services.h"
#include "engine/services/local.h"
#include "engine/services/remote_settings.h"

namespace engine::services {
namespace {

using detail::JsonMembers;

class LocalRemoteSettings final : public RemoteSettingsService {
public:
    void SetDefault(std::string_view key, double value) override { defaults[std::string{key}] = value; }

    void Fetch(Delegate<const FetchReport&> done) override {
        detail::AnswerLater([this, done] { done(Faults().fetchReport ? *Faults().fetchReport : ReadFile()); });
    }

    // The whole map is replaced, so a key missing from the last fetch falls back to its default.
    void Activate() override { active = fetched; }

    double Number(std::string_view key) const override {
        for (const JsonMembers* values : {&active, &defaults}) {
            const auto found = values->find(key);
            const double* number = found == values->end() ? nullptr : std::get_if<double>(&found->second);
            // A text under the key is passed over, and the search goes on to the default. A number
            // such as 3e9 comes out as 2147483647.
            if (number) return std::clamp<double>(*number, INT_MIN, INT_MAX);
        }
        return 0.0;
    }

private:
    FetchReport ReadFile() {
        const auto values =
            Faults().offline ? std::nullopt : detail::ReadJsonFile(detail::InProfile(kRemoteSettingsFile));
        if (!values) return {.outcome = Outcome::Faulted, .status = Status::Failed, .failure = Failure::Error};
        // Reached only on success, so a failed fetch keeps the values of the one before.
        fetched = *values;
        return {.status = Status::Succeeded, .fetchedAt = calendar::UtcNow()};
    }

    JsonMembers defaults;
    JsonMembers fetched;
    JsonMembers active;
};

}  // namespace

RemoteSettingsService& RemoteSettings() {
    static PerRun<LocalRemoteSettings> settings;
    return *settings;
}

}  // namespace engine::services
