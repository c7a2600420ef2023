#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The form of baked files: plain values as they lie in memory. The build that reads one is the build that wrote it.
namespace engine {

/// Not `is_trivially_copyable`: GLM's vectors spell out their copying once they are set to start at zero.
template <class T>
concept PlainData = std::is_trivially_destructible_v<T> && std::is_standard_layout_v<T> && !std::is_pointer_v<T>;

class BinaryWriter {
public:
    template <PlainData T>
    void Write(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    template <PlainData T>
    void WriteArray(const std::vector<T>& values) {
        WriteText({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
    }

    void WriteText(std::string_view text) {
        Write<std::uint64_t>(text.size());
        bytes += text;
    }

    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
};

/// Throws rather than read past the end.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : rest(bytes) {}

    template <PlainData T>
    T Read() {
        T value;
        std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
        return value;
    }

    template <PlainData T>
    std::vector<T> ReadArray() {
        const std::string_view bytes = ReadText();
        std::vector<T> values(bytes.size() / sizeof(T));
        if (!values.empty()) std::memcpy(static_cast<void*>(values.data()), bytes.data(), values.size() * sizeof(T));
        return values;
    }

    std::string_view ReadText() { return Take(Read<std::uint64_t>()); }

private:
    std::string_view Take(std::uint64_t count) {
        if (count > rest.size()) throw std::runtime_error("A baked file is cut short; build the game again");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::string_view rest;
};

}  // namespace engine
