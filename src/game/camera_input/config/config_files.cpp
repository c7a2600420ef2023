/*
 * Moves the parameter sets between memory and JSON text, in which each top-level name is a set and
 * "Transitions" holds the blend times. Reading prefers the file on disk to the resource and lays
 * its entries one by one over what is already there, so whatever the text omits keeps its value.
 * Writing builds the same shape from the stored sets; blended values are not saved.
 */
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/storage/files.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/utils/io.h"
#include "game/core/json/describe.h"
#include "game/core/json/torvel_serializier.h"

namespace KavoGame::Character::Config {

using namespace engine;
using namespace game::json;
using GlobalComponent::TorvelSerializier;

namespace {

constexpr Symbol kTransitions = "Transitions";

template <class T, class Convert>
ValueMap ToMap(const NamedList<T>& list, Convert convert) {
    ValueMap map;
    for (const auto& [name, value] : list) map[std::string{name.Text()}] = convert(value);
    return map;
}

}  // namespace

std::string Config::ClassName() const {
    // Config has virtual functions, so `typeid` names the subclass, and each subclass gets a file
    // of its own.
    const std::string qualified = TypeName(typeid(*this));
    // Turns "A::B" into "B". Without a colon, `rfind` gives `npos`, which wraps to 0 when 1 is
    // added and keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

std::filesystem::path Config::ResourceDir() {
    return files::DataFolder().string() + "/Character/GameCamera/Resources/Config/";
}

std::filesystem::path Config::DefaultConfigPath() const {
    return ResourceDir() / (ClassName() + ".json");
}

void Config::RefreshResourceAsset() {
    ResourceAsset = files::ReadData(fmt::format("{}{}.json", ResourceDirRel, ClassName()));
}

void Config::Deserialize(const std::filesystem::path& file) {
    std::string text = Utils::IO::ReadTextFile(file).value_or("");
    if (text.empty()) {
        // A text that was set beforehand is used as it is; the resource is read only when there is
        // none yet.
        if (!ResourceAsset) RefreshResourceAsset();
        text = ResourceAsset.value_or("");
    }
    if (text.empty()) return;

    Graph graph;
    try {
        graph = TorvelSerializier::JSONDeserialize(text);
    } catch (const std::exception&) {
        return;
    }
    const ValueMap* const sets = graph.root.As<ValueMap>();
    if (!sets) return;
    for (const auto& [name, set] : *sets) {
        const ValueMap* const entries = set.As<ValueMap>();
        if (!entries) continue;
        for (const auto& [key, entry] : *entries) ReadEntry(name, key, entry);
    }
}

void Config::ReadEntry(Symbol set, Symbol key, const Value& entry) {
    try {
        // The name is reserved: entries under it are seconds for each set, so no parameter set
        // called "Transitions" can be loaded.
        if (set == kTransitions) {
            Transitions[key] = ToFloat(entry);
        } else if (const ValueArray* const data = entry.As<ValueArray>()) {
            // The right side is evaluated first, so a malformed list throws before the stored
            // parameter is touched.
            Params[set][key] = Param::Deserialize(*data);
        } else {
            throw std::invalid_argument("it is not a list");
        }
    } catch (const std::exception&) {
        // The entry is skipped, and the code's value of it stands.
    }
}

void Config::Serialize(const std::filesystem::path& file) const {
    // Declared ahead of `root`, whose values come from `Keep`, so that it lives until the text is
    // written.
    Heap heap;
    ValueMap root = ToMap(Params, [&](const ParamSet& set) {
        return heap.Keep(ToMap(set, [&](const Param& param) { return heap.Keep(param.Serialize(heap)); }));
    });
    // A single set has no other to blend with, so its time is left out.
    if (Params.size() > 1) {
        root[std::string{kTransitions.Text()}] =
            heap.Keep(ToMap(Transitions, [&](float seconds) { return heap.Keep(seconds); }));
    }
    // An empty path writes nothing.
    if (!file.empty()) Utils::IO::WriteTextFile(file, TorvelSerializier::JSONSerialize(root));
}

}  // namespace KavoGame::Character::Config
