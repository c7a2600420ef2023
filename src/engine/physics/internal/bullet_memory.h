#pragma once

namespace engine::detail {

/// From now on Bullet's small blocks are kept for reuse, so that colliders that come and go allocate nothing. Call it
/// before Bullet allocates anything.
void RecycleBulletMemory();

}  // namespace engine::detail
