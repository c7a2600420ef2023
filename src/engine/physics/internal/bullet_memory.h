#pragma once

namespace engine::detail {

/// Whether Bullet's small blocks are kept for reuse, which starts before main. Calling it also keeps the code that does
/// that in every program that simulates.
bool RecyclesBulletMemory();

}  // namespace engine::detail
