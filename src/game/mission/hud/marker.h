#pragma once

#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class MarkerElement;

/// One tracked object and its mark on the screen.
struct MarkerInfor {
    engine::Ref<engine::Object> target;
    engine::Ref<engine::Object> uiMarker;
    engine::Ref<engine::ui::Image> img;
    engine::Ref<engine::ui::Text> meter;

    bool operator==(const MarkerInfor&) const = default;
};

/// Keeps a mark with a distance over each tracked object, or at the edge of the screen when that is out of view. It
/// belongs on the main camera: its own object decides what is behind. Marks stand aside from the readouts, and where
/// they crowd together only the nearest one tells its distance.
class Marker final : public engine::Component {
public:
    static constexpr engine::Order kOrder = engine::Order::Late;  // after the camera has moved

    static inline engine::Ref<Marker> instance;

    void AddMarker(MarkerElement& element, engine::Object& target);
    void RemoveMarker(const MarkerInfor& info);

    /// From a target to where its mark stands in the world.
    engine::Vec3 offset;
    /// An image whose first child is a text.
    engine::Template uiMarker;
    engine::Ref<engine::Object> canvas;
    engine::Ref<engine::Camera> camMain;
    /// The pixels that marks keep from the edges of the screen.
    float minX = 0.f;
    float minY = 0.f;
    /// The screen's width and height less those, as they were at the start.
    float maxX = 0.f;
    float maxY = 0.f;
    /// Layers of the interface whose plates, buttons and texts the marks keep out of, but for what covers much of the
    /// screen, such as a veil.
    std::vector<engine::Ref<engine::Object>> keepOutOf;

    std::vector<MarkerInfor> markers;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    void FixEdges();
    engine::Vec2 ScreenPointOf(engine::Vec3 target) const;
    /// Finds `readouts`: what is drawn on the layers of `keepOutOf`.
    void SurveyReadouts();
    /// The nearest point to `point` at which a mark of `shape`, around its own point, lies clear of the readouts and on
    /// the screen.
    engine::Vec2 ClearOf(const engine::Rect& shape, engine::Vec2 point) const;

    // Kept for their capacity, as they are made anew every frame or survey.
    std::vector<engine::Rect> readouts;
    std::vector<const MarkerInfor*> nearestFirst;
    std::vector<engine::Rect> distances;
    int framesToSurvey = 0;
    engine::Ref<engine::Object> m_Transform;
};

/// Has its object tracked from its start until it is first switched off.
class MarkerElement final : public engine::Component {
public:
    MarkerInfor uiMarker;

private:
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace game
