#include "engine/base/symbol.h"

#include <mutex>
#include <unordered_map>

namespace engine {

Symbol::Symbol(std::string_view name) : hash(HashOf(name)) {
    static std::mutex mutex;  // the bake tool works on several threads
    static std::unordered_map<std::uint64_t, std::string> texts;
    const std::scoped_lock lock{mutex};
    text = texts.try_emplace(hash, name).first->second.c_str();
}

}  // namespace engine
