#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/screens/kit/theme.h"
#include "engine/ui/ui.h"

namespace content::screens {

class Part;
using Parts = std::vector<Part>;

/// The description of a piece of a screen: an object with a box, and what lies below it. It is cheap to copy and never
/// changes; each method returns a new part. Nothing exists until `AddTo`.
///
///     Dialog("Paused", {
///         Label("").Bind(menu.score),
///         Button("Resume", icons::kPlay).Wide().OnClick(menu, &PauseMenu::Resume),
///     }).Hidden().Bind(menu.panel).AddTo(canvas);
///
/// `Bind`, `OnClick` and `OnChange` keep references, so build a part that uses them in the function that made it.
class [[nodiscard]] Part {
public:
    using Step = std::function<void(engine::Object&)>;

    /// A bare box that covers its parent, to hold other parts.
    explicit Part(std::string objectName, Parts children = {});

    /// Builds it as the last child of `parent`.
    engine::Object& AddTo(engine::Object& parent) const;
    /// Builds it on an object that is not active yet, such as the root of a template. The object keeps its name.
    void BuildOn(engine::Object& object) const;

    // Size. Most parts start out as large as their contents.

    Part Size(float width, float height) const { return Width(width).Height(height); }
    Part Size(float side) const { return Size(side, side); }
    Part Width(float points) const;
    Part Height(float points) const;
    /// Takes the room that its row or column has left, or else all of its parent's.
    Part Wide() const;
    Part Tall() const;

    // Place. Either of these takes it out of its parent's row or column.

    /// At a `place` of the parent, such as `ui::kTopLeft`. `inset` leads inwards from the edges that it touches, and
    /// otherwise right and up.
    Part Pin(engine::Vec2 place, engine::Vec2 inset) const;
    /// Keeps the screen's margin from those edges.
    Part Pin(engine::Vec2 place) const;
    Part Stretch(engine::ui::Insets margin = {}) const;

    // The inside

    Part With(Parts children) const;
    Part Pad(engine::ui::Insets padding) const;
    Part Gap(float points) const;
    /// Where its children, or the lines of its text, keep to.
    Part Align(engine::Vec2 place) const;

    // Look

    /// Puts a background under it, or replaces the one that it has.
    Part On(engine::ui::Artwork background) const;
    /// The colour of its text or image.
    Part Tint(engine::Color color) const;
    /// Gives all its texts a shadow, for standing directly over the world.
    Part Shadowed() const;
    /// Fades and grows into view each time that it is switched on.
    Part PopsIn() const;
    /// No press stops at it or at anything in it.
    Part PassThrough() const;

    // State and wiring

    Part Named(std::string objectName) const;
    Part Hidden(bool isHidden = true) const;
    Part Disabled(bool isDisabled = true) const;
    /// Points `field` at the object, or at the component of that type that matters most: the fill of a bar, the text of
    /// a button. Throws when it is built if there is none.
    template <class T>
    Part Bind(engine::Ref<T>& field) const;
    /// The same, appended to a list.
    template <class T>
    Part Bind(std::vector<engine::Ref<T>>& list) const;
    /// Adds an action to its button: `(menu, &Menu::Play)`, `(menu, [&menu] { ... })` or a lambda that captures only
    /// values and `Ref`s.
    Part OnClick(engine::Delegate<> action) const;
    Part OnClick(auto& owner, auto action) const { return OnClick({owner, std::move(action)}); }
    /// The same for its slider, whose action takes a float.
    Part OnSlide(auto& owner, auto action) const;
    /// Adds a component, which `setUp(T&)` may then fill in.
    template <class T>
    Part Add(std::function<void(T&)> setUp = {}) const;
    /// Anything else: `step` gets the object as it stands so far.
    Part Do(Step step) const;
    /// Names the object inside at which `Bind` and `Tint` look first.
    Part About(std::string objectName) const;

private:
    template <class T>
    static engine::Ref<T> Find(engine::Object& object, const std::string& subject);

    std::string name;
    std::string subject;
    bool hidden = false;
    std::shared_ptr<const Step> build;
};

template <class T>
engine::Ref<T> Part::Find(engine::Object& object, const std::string& subject) {
    if constexpr (std::is_same_v<T, engine::Object>) {
        return object;
    } else if constexpr (std::is_same_v<T, engine::ui::Box>) {
        return object.Get<T>();
    } else {
        const engine::Ref<engine::Object> first = subject.empty() ? nullptr : object.FindInTree(subject);
        const engine::Ref<T> found = first ? first->Get<T>() : nullptr;
        return found ? *found : *object.GetInChildren<T>(engine::Search::InactiveToo);
    }
}

template <class T>
Part Part::Bind(engine::Ref<T>& field) const {
    return Do([&field, subject = subject](engine::Object& object) { field = Find<T>(object, subject); });
}

template <class T>
Part Part::Bind(std::vector<engine::Ref<T>>& list) const {
    return Do([&list, subject = subject](engine::Object& object) { list.push_back(Find<T>(object, subject)); });
}

Part Part::OnSlide(auto& owner, auto action) const {
    return Do([&owner, action](engine::Object& it) { Find<engine::ui::Slider>(it, {})->Changed.Add(owner, action); });
}

template <class T>
Part Part::Add(std::function<void(T&)> setUp) const {
    return Do([setUp = std::move(setUp)](engine::Object& object) {
        T& component = object.Add<T>();
        if (setUp) setUp(component);
    });
}

/// The parts that `make(index)` gives for each index below `count`.
Parts Repeat(int count, const std::function<Part(int)>& make);

/// A new root object with a canvas. Higher depths are in front.
engine::Object& AddCanvas(std::string name, int depth = 0);

}  // namespace content::screens
