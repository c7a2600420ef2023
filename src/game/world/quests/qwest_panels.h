#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/artwork.h"

namespace engine::ui {
class Group;
class Image;
class Text;
}  // namespace engine::ui

namespace KavoGame::GlobalComponent::Qwest {

class Qwest;

/// On the toggle for the arrow.
class QwestArrowToggle final : public engine::Component {
public:
    void Toggle(bool isOn);

private:
    void OnEnable() override;
};

/// A row of the list. Its object has an image, and a text somewhere below.
class QwestUIRecord final : public engine::Component {
public:
    engine::Ref<class Qwest> Qwest;

    /// Marks its quest.
    void RecordClick();
    void CancelQwest();
};

/// The list of the quests that run. It fills itself when it is shown.
class QwestPanelManager final : public engine::Component {
public:
    /// The backgrounds of the marked quest's row, and of the others.
    engine::ui::Artwork markSprite, defaultSprite;
    /// The first only says that there are none.
    std::vector<engine::Ref<QwestUIRecord>> Records;

    void Refresh();

private:
    void OnEnable() override { Refresh(); }
};

/// A line of the list of rewards. Its template has one of the two.
class QwestCompleteLineContent final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> ImageSample;
    engine::Ref<engine::ui::Text> TextSample;
};

/// Lists the rewards of a completed quest, and pauses the game meanwhile.
class QwestCompletePanel final : public engine::Component {
public:
    /// Throws when the scene has none.
    static QwestCompletePanel& Instance();

    engine::Ref<engine::ui::Group> Opacity;
    engine::Ref<engine::Object> MissionCompletePanel, ContentContainer;
    engine::Template LineWithTextSample, LineWithImageSample;

    void ShowCompletedQwestInfo(const Qwest& qwest);
    /// Waits until something else has faded the panel out.
    void HideQwestInfo();

private:
    void OnCreate() override { instance = this; }

    QwestCompleteLineContent& AddLine(const engine::Template& sample) const;
    void AddText(const std::string& text, engine::Color color) const;
    engine::Routine HideOnceFaded();

    static inline engine::Ref<QwestCompletePanel> instance;

    bool timeWasFreezed = false;
};

}  // namespace KavoGame::GlobalComponent::Qwest
