/*
 * Shows two rows of related props first, then the props from the street lamp on, one by one.
 */
#include "content/art/props/props.h"

#include "content/scenes/gallery/exhibits.h"

namespace content::gallery {

Exhibits Props() {
    // `end` itself stays out, and the order of the enum decides what lies between.
    const auto range = [](Prop first, Prop end) {
        Exhibits exhibits;
        for (auto i = static_cast<int>(first); i < static_cast<int>(end); ++i)
            exhibits.push_back(TemplateOf(static_cast<Prop>(i)));
        return exhibits;
    };
    Exhibits exhibits = range(Prop::StreetLamp, Prop::Count);
    exhibits.insert(exhibits.begin(), {Row("Street furniture", range(Prop::RoadSign, Prop::BusStop), 1.8f),
                                       Row("Yard clutter", range(Prop::Dumpster, Prop::Tree), 2.2f)});
    return exhibits;
}

}  // namespace content::gallery
