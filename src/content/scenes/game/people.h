#pragma once

namespace content {

namespace city {
struct Layout;
}

/// The places that people flee to, a guard at the police station, idlers on the plaza and the gang in its yard.
void AddPeople(const city::Layout& layout);

}  // namespace content
