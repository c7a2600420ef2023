#include "game/core/profile/base_profile.h"

#include <cmath>
#include <typeinfo>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/storage/store.h"
#include "game/core/json/conversion.h"
#include "game/core/json/torvel_serializier.h"
#include "game/core/profile/profile_names.h"
#include "game/world/hints/training.h"

namespace game {
namespace {

using namespace engine;
using KavoGame::GlobalComponent::TorvelSerializier;
using Flags = Dictionary<std::string, bool>;

constexpr std::string_view kSkipTraining = "SkipTraining";
/// A stored length beyond this is a broken entry, and following it would stall the game.
constexpr int kLongestArray = 10'000;

std::string EntryKey(std::string_view key) {
    return std::string{BaseProfile::SerializationPrefix}.append(key);
}

/// The root is nothing for an entry that is missing or unreadable. One of another kind than text is left to the
/// profile's own warning.
json::Graph ReadEntry(std::string_view key) {
    if (!store::HasText(EntryKey(key))) return {};
    try {
        return TorvelSerializier::JSONDeserialize(store::Text(EntryKey(key)));
    } catch (const json::Error&) {
        return {};
    }
}

void WarnOfUnreadable(std::string_view key) {
    log::Warning("BaseProfile: {} could not be read, and holds its default again", EntryKey(key));
}

template <class Enum>
void RemoveEntriesNamedBy() {
    for (const auto& member : kMembersOf<Enum>) store::Remove(EntryKey(member.name));
}

}  // namespace

template <ProfileValue T>
void BaseProfile::StoreValue(const T& value, std::string_view key) {
    store::SetText(EntryKey(key), TorvelSerializier::JSONSerialize(value));
    store::Flush();
}

// A record of another kind, or an object without a type, is as unreadable as a broken text: a hand-edited or damaged
// entry must not stop the component that reads it.
template <ProfileValue T>
T BaseProfile::ResolveValue(std::string_view key, const T& defaultValue) {
    if (const std::optional<T> converted = json::Convert<T>(ReadEntry(key).root)) return *std::move(converted);
    if (store::Has(EntryKey(key))) WarnOfUnreadable(key);
    StoreValue(defaultValue, key);
    return defaultValue;
}

// An element of another kind, such as a text where a number belongs, is as unreadable as a broken one.
template <ProfileValue T>
std::optional<T> BaseProfile::ReadElement(std::string_view key) {
    const json::Graph entry = ReadEntry(key);
    std::optional<T> element = entry.root ? json::Convert<T>(entry.root) : std::nullopt;
    if constexpr (std::floating_point<T>) {
        // An element has no range to bring it back into, and such a number would spoil every sum that it enters.
        if (element && !std::isfinite(*element)) return std::nullopt;
    }
    return element;
}

template <ProfileValue T>
T BaseProfile::ResolveValueWitoutDefault(std::string_view key) {
    if (std::optional<T> element = ReadElement<T>(key)) return *std::move(element);
    log::Error("BaseProfile: Error loading value with key = {0}", EntryKey(key));
    return T{};
}

void BaseProfile::ReportUnreadElements(std::string_view key, const std::vector<int>& indices) {
    const std::string first = EntryKey(ElementKey(key, indices.front()));
    if (indices.size() == 1) return log::Error("BaseProfile: Error loading value with key = {0}", first);
    log::Error("BaseProfile: Error loading value with key = {0}, and {1} more elements of {2}", first,
               indices.size() - 1, EntryKey(key));
}

template <ProfileValue T>
T BaseProfile::GetValue(std::string_view key) {
    const json::Graph entry = ReadEntry(key);
    if (!entry.root) throw NullValueStoredExeption{};
    return To<T>(entry.root);
}

template <ProfileValue T>
T BaseProfile::To(const json::Value& value) {
    if (std::optional<T> converted = json::Convert<T>(value)) return *std::move(converted);
    throw std::bad_cast{};
}

// Made here for every kind of value, so that the many users of the profile need not compile the serializer.
#define KAVO_PROFILE_VALUE(T)                                                \
    template void BaseProfile::StoreValue<T>(const T&, std::string_view);    \
    template T BaseProfile::ResolveValue<T>(std::string_view, const T&);     \
    template T BaseProfile::ResolveValueWitoutDefault<T>(std::string_view);  \
    template std::optional<T> BaseProfile::ReadElement<T>(std::string_view); \
    template T BaseProfile::GetValue<T>(std::string_view);                   \
    template T BaseProfile::To<T>(const json::Value&)
KAVO_PROFILE_VALUE(bool);
KAVO_PROFILE_VALUE(int);
KAVO_PROFILE_VALUE(float);
KAVO_PROFILE_VALUE(double);
KAVO_PROFILE_VALUE(std::string);
KAVO_PROFILE_VALUE(Flags);
#undef KAVO_PROFILE_VALUE

std::string BaseProfile::LengthKey(std::string_view key) {
    return std::string{key}.append(ArrayLengthInteline);
}

std::string BaseProfile::ElementKey(std::string_view key, int index) {
    return std::string{key} + std::to_string(index);
}

int BaseProfile::ResolveLength(std::string_view key) {
    const int length = ResolveValue(LengthKey(key), 0);
    if (length >= 0 && length <= kLongestArray) return length;
    WarnOfUnreadable(LengthKey(key));
    StoreValue(0, LengthKey(key));
    return 0;
}

void BaseProfile::ClearArray(std::string_view key) {
    const int length = ResolveLength(key);
    if (length == 0) return;
    for (int index = 0; index < length; ++index) store::Remove(EntryKey(ElementKey(key, index)));
    StoreValue(0, LengthKey(key));
}

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    RemoveEntriesNamedBy<KavoGame::Character::Stats::StatsList>();
    RemoveEntriesNamedBy<KavoGame::Character::Stats::StatsProfileList>();
    RemoveEntriesNamedBy<KavoGame::Shop::WeaponNameList>();
    RemoveEntriesNamedBy<KavoGame::GlobalComponent::Qwest::QwestProfileList>();
    store::Remove(EntryKey(kSkipTraining));
    KavoGame::GlobalComponent::Training::TrainingManager::ClearCompletedTrainingsInfo();
}

void BaseProfile::ClearProfile() {
    store::RemoveAll();
}

// This one volume is stored with 64 bits.
float BaseProfile::SoundVolume() {
    return static_cast<float>(ResolveValue(NameOf(SystemSettingsList::SoundVolume), 1.0, {0.0, 1.0}));
}

void BaseProfile::SetSoundVolume(float volume) {
    StoreValue(double{volume}, NameOf(SystemSettingsList::SoundVolume));
}

float BaseProfile::MusicVolume() {
    return ResolveValue(NameOf(SystemSettingsList::MusicVolume), 1.f, {0.f, 1.f});
}

void BaseProfile::SetMusicVolume(float volume) {
    StoreValue(volume, NameOf(SystemSettingsList::MusicVolume));
}

bool BaseProfile::SkipTraining() {
    return ResolveValue(kSkipTraining, false);
}

void BaseProfile::SetSkipTraining(bool skip) {
    StoreValue(skip, kSkipTraining);
}

}  // namespace game
