#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/overlay.h"
#include "engine/ui/font.h"

namespace engine::ui {

class Paragraph;

/// Text in the world, centred on its object and readable for someone who looks along the object's forward axis. It
/// takes the tags of a `Text`.
class WorldText final : public OverlayRenderer {
public:
    /// `metres` is the font size.
    explicit WorldText(std::string_view value = {}, float metres = 0.5f, Weight weight = Weight::ExtraBold);
    ~WorldText() override;

    const std::string& Value() const;
    void SetValue(std::string_view value);

    Color color = kWhite;
    Color dropShadow = kTransparent;

private:
    void OnLateFrame() override;

    std::unique_ptr<Paragraph> paragraph;
    bool isStale = true;
    std::pair<Color, Color> drawnColors;
};

}  // namespace engine::ui
