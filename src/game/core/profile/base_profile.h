#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/store.h"
#include "game/core/dictionary.h"

namespace game {

namespace json {
struct Value;
}

/// The kinds of value that a profile entry can hold.
template <class T>
concept ProfileValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, std::string> || std::same_as<T, Dictionary<std::string, bool>>;

/// The kinds of value that can have a range.
template <class T>
concept RangedValue = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, double>;

class NullValueStoredExeption : public std::exception {};

/// The city kit's saved values. Each is one text entry of the settings store, in the JSON value form with its type tag.
/// Nothing is cached and every write is flushed, so write only what has changed.
///
/// Truth values, numbers and texts convert into each other when they are read. An entry that holds an object of another
/// kind reads as unreadable, and so does one that does not convert.
class BaseProfile {
public:
    static constexpr std::string_view SerializationPrefix = "v1_3_";
    static constexpr std::string_view ArrayLengthInteline = "Length";

    BaseProfile() = delete;

    template <ProfileValue T>
    static void StoreValue(const T& value, std::string_view key);
    /// For a number that has a range: one outside it is read as the nearest bound, and one that is not a number as
    /// `defaultValue`; either is stored and named in a warning.
    template <RangedValue T>
    static T ResolveValue(std::string_view key, const T& defaultValue, engine::store::Range<T> range);
    /// For an entry that is missing or unreadable it answers `defaultValue`, and stores that. An unreadable one is
    /// named in a warning.
    template <ProfileValue T>
    static T ResolveValue(std::string_view key, const T& defaultValue);
    /// For such an entry it logs an error and answers zero, false or empty.
    template <ProfileValue T>
    static T ResolveValueWitoutDefault(std::string_view key);
    /// For such an entry it throws `NullValueStoredExeption`.
    template <ProfileValue T>
    static T GetValue(std::string_view key);
    /// Converts a decoded value; halves round to even. Throws `std::bad_cast` for what does not convert.
    template <ProfileValue T>
    static T To(const json::Value& value);

    // An array is one entry for its length and one for each element.

    template <ProfileValue T>
    static void StoreArray(const std::vector<T>& values, std::string_view key);
    template <ProfileValue T>
    static void StoreLastElementOfArray(const T& value, std::string_view key);
    /// An empty array reads as nothing. Elements that cannot be read are named in one error for the whole array, and
    /// are stored as zero, false or empty, which is what they read as.
    template <ProfileValue T>
    static std::optional<std::vector<T>> ResolveArray(std::string_view key);
    static void ClearArray(std::string_view key);

    /// Deletes stats, money, owned weapons, quests and hints. Settings, ammunition, relations and level records stay.
    static void ClearBaseProfileWithoutSystemSettings();
    /// Deletes every entry of the settings store, the mission mode's too. It does not flush.
    static void ClearProfile();

    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static bool SkipTraining();
    static void SetSkipTraining(bool skip);

private:
    static std::string LengthKey(std::string_view key);
    static std::string ElementKey(std::string_view key, int index);
    static int ResolveLength(std::string_view key);
    /// Nothing for an element that is missing or cannot be read as a `T`.
    template <ProfileValue T>
    static std::optional<T> ReadElement(std::string_view key);
    static void ReportUnreadElements(std::string_view key, const std::vector<int>& indices);
};

template <RangedValue T>
T BaseProfile::ResolveValue(std::string_view key, const T& defaultValue, engine::store::Range<T> range) {
    const T value = ResolveValue(key, defaultValue);
    const std::optional<T> usable =
        engine::store::Correction(std::string{SerializationPrefix}.append(key), value, range, defaultValue);
    if (!usable) return value;
    StoreValue(*usable, key);
    return *usable;
}

template <ProfileValue T>
void BaseProfile::StoreArray(const std::vector<T>& values, std::string_view key) {
    StoreValue(static_cast<int>(values.size()), LengthKey(key));
    for (int index = 0; const T& value : values) StoreValue(value, ElementKey(key, index++));
}

template <ProfileValue T>
void BaseProfile::StoreLastElementOfArray(const T& value, std::string_view key) {
    const int length = ResolveLength(key);
    StoreValue(length + 1, LengthKey(key));
    StoreValue(value, ElementKey(key, length));
}

template <ProfileValue T>
std::optional<std::vector<T>> BaseProfile::ResolveArray(std::string_view key) {
    const int length = ResolveLength(key);
    if (length == 0) return std::nullopt;
    std::vector<T> values;
    std::vector<int> unread;
    for (int index = 0; index < length; ++index) {
        std::optional<T> element = ReadElement<T>(ElementKey(key, index));
        if (!element) unread.push_back(index);
        values.push_back(element ? *std::move(element) : T{});
    }
    if (unread.empty()) return values;
    ReportUnreadElements(key, unread);
    const engine::store::Transaction together;  // one flush for them all
    for (const int index : unread) StoreValue(T{}, ElementKey(key, index));
    return values;
}

}  // namespace game
