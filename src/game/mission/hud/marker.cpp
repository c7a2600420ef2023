#include "game/mission/hud/marker.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/mission/hero/player_controller.h"

namespace game {

using namespace engine;

namespace {

/// Rounds of pushing a mark out of what it overlaps: one that is pushed into the next readout gets out of that too.
constexpr int kRounds = 4;
/// A share of the screen beyond which something is a backdrop rather than a readout.
constexpr float kLargestReadout = 0.2f;
/// Pixels between a mark and a readout.
constexpr float kClearance = 6.f;
/// The readouts seldom move, and finding them all is not free.
constexpr int kFramesPerSurvey = 15;

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

Rect Around(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

void Marker::OnCreate() {
    if (!instance) instance = this;
}

void Marker::OnStart() {
    m_Transform = Self();
    FixEdges();
}

void Marker::FixEdges() {
    maxX = static_cast<float>(screen::Width()) - minX;
    maxY = static_cast<float>(screen::Height()) - minY;
}

void Marker::AddMarker(MarkerElement& element, Object& target) {
    Object& mark = Spawn(uiMarker, canvas);
    element.uiMarker = {target, mark, mark.Get<ui::Image>(), mark.Child(0).Get<ui::Text>()};
    markers.push_back(element.uiMarker);
}

void Marker::RemoveMarker(const MarkerInfor& info) {
    // An element switched off before it started has no mark, and would crash here.
    if (!info.uiMarker) return;
    // Kept hidden, the marks of pooled targets would pile up for as long as the game runs.
    Destroy(info.uiMarker->SetActive(false));
    std::erase(markers, info);
}

void Marker::OnLateFrame() {
    // A transformation is filmed by another camera, in whose picture the marks would point at nothing.
    const bool shown =
        !PlayerController::instance || PlayerController::instance->playerState != PlayerState::Transforming;
    const Vec3 hero = PlayerController::instance ? PlayerController::instance->position : m_Transform->Position();
    // Once a window is resized, marks fixed to the first size would stand off the screen or short of its edge.
    FixEdges();
    nearestFirst.clear();
    for (const MarkerInfor& info : markers) nearestFirst.push_back(&info);
    std::ranges::sort(nearestFirst, {},
                      [&](const MarkerInfor* info) { return Distance(info->target->Position(), hero); });

    if (framesToSurvey-- <= 0) {
        SurveyReadouts();
        framesToSurvey = kFramesPerSurvey;
    }
    distances.clear();
    for (const MarkerInfor* info : nearestFirst) {
        info->uiMarker->SetActive(shown);
        const Vec3 target = info->target->Position();
        // Where it and its distance are now, from the point at which it stands.
        const Vec2 now{info->img->Self().Position()};
        const Rect label = Moved(info->meter->ScreenRect(), -now);
        const Rect shape = Around(Moved(ui::Box::Of(info->img->Self()).ScreenRect(), -now), label);
        const Vec2 point = ClearOf(shape, ScreenPointOf(target));
        info->img->Self().SetPosition({point, 0.f});
        info->meter->SetValue(fmt::format("{} m", FloorToInt(Distance(target, hero))));
        const Rect distance = info->meter->ScreenRect().Grown(kClearance);
        const bool isCrowded =
            std::ranges::any_of(distances, [&](const Rect& other) { return other.Overlaps(distance); });
        info->meter->SetEnabled(!isCrowded);
        if (!isCrowded) distances.push_back(distance);
    }
}

void Marker::SurveyReadouts() {
    const Vec2 screenSize{screen::Size()};
    const float largest = screenSize.x * screenSize.y * kLargestReadout;
    readouts.clear();
    for (const Ref<Object>& layer : keepOutOf) {
        if (!layer || !layer->IsActive()) continue;
        layer->VisitTree(Search::ActiveOnly, [&](Object& object) {
            if (canvas && object.IsInside(*canvas)) return;
            Rect rect;
            if (const Ref<ui::Text> text = object.Get<ui::Text>(); text && text->IsEnabled()) {
                rect = text->ScreenRect();
            } else if (const Ref<ui::Image> image = object.Get<ui::Image>(); image && image->IsEnabled()) {
                rect = ui::Box::Of(object).ScreenRect();
            } else {
                return;
            }
            const Vec2 size = rect.Size();
            if (!rect.IsEmpty() && size.x * size.y < largest) readouts.push_back(rect.Grown(kClearance));
        });
    }
}

Vec2 Marker::ClearOf(const Rect& shape, Vec2 point) const {
    const Rect screen{{minX, minY}, {maxX, maxY}};
    const auto onScreen = [&](Vec2 at) {
        const Rect whole = Moved(shape, at);
        const bool fits = glm::all(glm::greaterThanEqual(whole.min, Vec2{})) &&
                          glm::all(glm::lessThanEqual(whole.max, Vec2{screen::Size()}));
        return fits && screen.Grown(0.5f).Contains(at);
    };
    for (int round = 0; round < kRounds; ++round) {
        bool moved = false;
        for (const Rect& readout : readouts) {
            const Rect whole = Moved(shape, point);
            if (!whole.Overlaps(readout)) continue;
            // The shortest way out that stays on the screen.
            const std::array<Vec2, 4> ways{
                Vec2{readout.max.x - whole.min.x, 0.f}, Vec2{readout.min.x - whole.max.x, 0.f},
                Vec2{0.f, readout.max.y - whole.min.y}, Vec2{0.f, readout.min.y - whole.max.y}};
            std::optional<Vec2> best;
            for (const Vec2& way : ways) {
                if (onScreen(point + way) && (!best || Length(way) < Length(*best))) best = way;
            }
            if (!best) continue;
            point += *best;
            moved = true;
        }
        if (!moved) break;
    }
    return {Clamp(point.x, screen.min.x, screen.max.x), Clamp(point.y, screen.min.y, screen.max.y)};
}

Vec2 Marker::ScreenPointOf(Vec3 target) const {
    Vec2 point{camMain->WorldToScreen(target + offset)};
    if (Dot(target - m_Transform->Position(), m_Transform->Forward()) < 0.f) {  // what is behind projects mirrored
        point.x = point.x < static_cast<float>(screen::Width() / 2) ? maxX : minX;
    }
    return {Clamp(point.x, minX, maxX), Clamp(point.y, minY, maxY)};
}

void MarkerElement::OnStart() {
    Marker::instance->AddMarker(*this, Self());
}

void MarkerElement::OnDisable() {
    if (Marker::instance) Marker::instance->RemoveMarker(uiMarker);
}

}  // namespace game
