#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace KavoGame::Traffic {

enum class TrafficLightColor { None = -1, Red, Yellow, Green };

struct LightObjects {
    TrafficLightColor TrafficLight = TrafficLightColor::None;
    /// Seconds.
    float ActiveTime = 0.f;
    /// Lamps and stop boxes, which are on while this colour shows.
    std::vector<engine::Ref<engine::Object>> Objects;
};

/// The signal of one approach to a junction. It goes through its colours and back again, in a phase that it takes from
/// the game's clock, so lights with the same times keep in step without knowing of each other.
class TrafficLight final : public engine::Component {
public:
    /// The layer of the stop boxes, which traffic drivers take for obstacles.
    static constexpr std::string_view TrafficObstaclesLayerName = "TrafficPseudoObstacles";
    /// For the authors of the junctions: the stop boxes would be drawn in the editor.
    static inline bool IsDebug = false;

    /// Lights that differ in this are in opposite phase.
    bool RedFirst = false;
    /// Red, yellow and green, in this order.
    std::vector<LightObjects> LightAndObjects;

    TrafficLightColor CurrentColor() const { return currentTrafficLight; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    void NextSignal();
    void SwitchOn(TrafficLightColor color);
    /// Null when the colour has no entry.
    const LightObjects* EntryOf(TrafficLightColor color) const;

    TrafficLightColor currentTrafficLight = TrafficLightColor::None;
    float lastSignalChangeTime = 0.f;
    float currentSignalLength = 0.f;
    float cycleTime = 0.f;  // of one way through the colours
    bool redPhase = false;  // on the way from red to green
    /// In which the editor draws the stop boxes.
    std::map<TrafficLightColor, engine::Color> colorsByType{{TrafficLightColor::Red, engine::Color::Hex(0xff0000)},
                                                            {TrafficLightColor::Yellow, engine::Color::Hex(0xffff00)},
                                                            {TrafficLightColor::Green, engine::Color::Hex(0x00ff00)}};
};

}  // namespace KavoGame::Traffic
