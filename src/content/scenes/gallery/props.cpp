#include "content/art/props/props.h"

#include "content/scenes/gallery/exhibits.h"

namespace content::gallery {

Exhibits Props() {
    const auto range = [](Prop first, Prop end) {
        Exhibits exhibits;
        for (auto i = static_cast<int>(first); i < static_cast<int>(end); ++i)
            exhibits.push_back(TemplateOf(static_cast<Prop>(i)));
        return exhibits;
    };
    Exhibits exhibits = range(Prop::StreetLamp, Prop::Count);
    exhibits.insert(exhibits.begin(), {Row("Street furniture", range(Prop::RoadSign, Prop::Tree), 3.f),
                                       Row("Plants", range(Prop::Tree, Prop::WaterTank), 5.f)});
    return exhibits;
}

}  // namespace content::gallery
