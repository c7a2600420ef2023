#pragma once

#include <optional>
#include <string>

#include "content/screens/kit/icons.h"
#include "content/screens/kit/part.h"

// The parts of which every screen is made. Read part.h first; sample_screen.cpp shows them all in use.
namespace content::screens {

namespace ui = engine::ui;

// Arranging. These draw nothing, and are as large as their contents.

/// From left to right, centred in height.
Part Row(Parts children);
/// From top to bottom, centred in width.
Part Column(Parts children);
/// With 0 columns it needs a width, and takes as many as fit.
Part Grid(int columns, engine::Vec2 cellSize, Parts children);
/// Pushes its neighbours in a row or column apart.
Part Spacer();
/// A row or a column that scrolls. It fills its parent's row or column unless it is given a size. Binding a
/// `ui::Layout` gives the content, to which more can be added.
Part ScrollList(ui::Axis axis, Parts children);

// Surfaces. Each arranges its children as a column, but for the plate, which is a row.

Part Panel(Parts children);
/// A raised part of a panel.
Part Card(Parts children);
/// A light ground for a few things of the HUD. It lets presses through.
Part Plate(Parts children);
/// Darkens the whole screen and takes its presses. It does not arrange its children.
Part Veil(Parts children);
/// A titled panel in the middle of a veil. Its object is the veil, and is named after the title.
Part Dialog(std::string title, Parts children, float width = 520.f);
Part Divider();

// Words and pictures

Part Text(std::string text, const ui::Font& font, engine::Color color = theme::kInk);
/// From the largest to the smallest. Each is one line, which shrinks if it is given too little width.
Part Display(std::string text);
Part Title(std::string text);
Part Heading(std::string text);
Part Label(std::string text);
Part Caption(std::string text);
/// Wraps in the width of its column.
Part Paragraph(std::string text);
Part Glyph(ui::Icon icon, float size = 28.f, engine::Color color = theme::kInk);
/// At its native size.
Part Image(ui::Artwork artwork);
/// An icon on a tinted disc.
Part Emblem(ui::Icon icon, engine::Color color, float size = 56.f);

// Showing values

/// Binding an image gives the fill.
Part Bar(engine::Color color, float fill = 1.f);
/// A ring that fills clockwise; binding an image gives the fill.
Part Ring(engine::Color color, float size, float fill = 1.f);
/// A word on a bright pill: "NEW", "x3".
Part Badge(std::string text, engine::Color color = theme::kAccent);
/// An icon and a number on a plate: coins, ammunition.
Part Counter(ui::Icon icon, engine::Color color, std::string value = "0");
Part KeyCap(std::string_view key);
/// A passing message.
Part Toast(std::string text, ui::Icon icon = icons::kInfo, engine::Color color = theme::kAccent);
/// A glowing frame that covers its parent.
Part Highlight();

// Controls. Each shows its states and clicks; its object is named after its label.

enum class Kind {
    Primary,    ///< the one thing that a screen invites to
    Secondary,  ///< everything else
    Quiet,      ///< a way out: "No thanks"
    Reward,     ///< pays or buys
    Danger,     ///< cannot be undone
};

/// Binding a text gives the label.
Part Button(std::string label, Kind kind = Kind::Secondary, std::optional<ui::Icon> icon = {});
Part IconButton(std::string name, ui::Icon icon, Kind kind = Kind::Secondary);
/// A card that is a button.
Part Tile(std::string name, Parts children);
/// A disc of the HUD that shows presses and is silent; a component that is added to it handles them.
Part PadButton(std::string name, ui::Icon icon, float size = 80.f);
/// An invisible area that takes presses for a component that is added to it. It covers its parent.
Part TouchArea(std::string name);
Part Slider(std::string name, float value, float min = 0.f, float max = 1.f);
Part Toggle(std::string name, bool isOn);
/// A row of a settings panel: what it is on the left, the control on the right.
Part Setting(ui::Icon icon, std::string label, Part control);

struct Tab {
    std::string label;
    Part page;
};

/// A row of tabs above the page of the chosen one.
Part Tabs(std::vector<Tab> tabs);

}  // namespace content::screens
