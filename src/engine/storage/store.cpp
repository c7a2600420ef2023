#include "engine/storage/store.h"

#include <optional>
#include <set>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/services/device.h"
#include "engine/storage/internal/profile.h"
#include "engine/storage/internal/settings_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using detail::Setting;
using detail::SettingsFile;

struct Store {
    void Open(const fs::path& path) {
        file.emplace(path);
        settings = file->ReadAll();
    }

    detail::Settings settings;
    detail::SettingKeys unflushed;
    std::optional<SettingsFile> file;
    int openTransactions = 0;
    std::set<std::string, std::less<>> misreadKeys;  // each told once
};

PerRun<Store> state;

/// Renames a database and its write-ahead log to a name that is not taken, and returns that.
fs::path SetAside(const fs::path& file) {
    const auto withSuffix = [](fs::path path, std::string_view suffix) { return path += suffix; };
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = withSuffix(file, fmt::format(".damaged-{}", number));

    if (fs::exists(withSuffix(file, "-wal"))) fs::rename(withSuffix(file, "-wal"), withSuffix(aside, "-wal"));
    fs::rename(file, aside);
    return aside;
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = state->settings.find(key);
    if (found == state->settings.end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    if (!value && state->misreadKeys.emplace(key).second)
        log::Warning("The saved setting \"{}\" holds another kind of value, and reads as its default", key);
    return value;
}

void Set(std::string_view key, Setting value) {
    const auto found = state->settings.find(key);
    if (found == state->settings.end()) {
        state->settings.emplace(key, std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    state->unflushed.emplace(key);
}

/// A value of another kind is as unusable as one out of range, and is replaced too.
template <class T>
T Ranged(std::string_view key, T fallback, store::Range<T> range) {
    const T* stored = Find<T>(key);
    const T value = stored ? *stored : fallback;
    const std::optional<T> usable = store::Correction(key, value, range, fallback);
    if (!usable && (stored || !store::Has(key))) return value;
    Set(key, usable.value_or(value));
    store::Flush();
    return usable.value_or(value);
}

}  // namespace

void detail::OpenStore(const fs::path& file) {
    try {
        state->Open(file);
    } catch (const SettingsFile::Failure& failure) {
        state->file.reset();
        if (!failure.fileIsDamaged) throw;
        const fs::path aside = SetAside(file);
        state->Open(file);
        log::Warning("The saved game could not be read ({}). It is kept as {}, and the game starts fresh.",
                     failure.what(), aside.string());
        services::Device().ShowToast("The saved game could not be read. Starting fresh.");
    }
}

namespace store {

bool Has(std::string_view key) {
    return state->settings.contains(key);
}

bool HasText(std::string_view key) {
    const auto found = state->settings.find(key);
    return found != state->settings.end() && std::holds_alternative<std::string>(found->second);
}

int Int(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Float(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Text(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string{fallback};
}

int Int(std::string_view key, int fallback, Range<int> range) {
    return Ranged(key, fallback, range);
}

float Float(std::string_view key, float fallback, Range<float> range) {
    return Ranged(key, fallback, range);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SetText(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Remove(std::string_view key) {
    const auto found = state->settings.find(key);
    if (found == state->settings.end()) return;
    state->unflushed.emplace(key);
    state->settings.erase(found);
}

void RemoveAll() {
    for (const auto& [key, value] : state->settings) state->unflushed.insert(key);
    state->settings.clear();
}

void Flush() {
    if (state->openTransactions > 0 || state->unflushed.empty()) return;
    try {
        if (state->file) state->file->Write(state->settings, state->unflushed);
        state->unflushed.clear();
    } catch (const SettingsFile::Failure& failure) {
        log::Error("The game could not be saved ({}). What was saved before is safe.", failure.what());
        services::Device().ShowToast("The game could not be saved. Is the disk full?");
    }
}

Transaction::Transaction() {
    ++state->openTransactions;
}

Transaction::~Transaction() {
    --state->openTransactions;
    Flush();
}

}  // namespace store
}  // namespace engine
