#pragma once

namespace engine {

/// "In" starts slowly and "Out" ends slowly; "Back" swings a little too far.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, InBack, OutBack };

/// Maps `t`, clamped to 0..1, onto the curve. The ends are exactly 0 and 1.
float Eased(Ease ease, float t);

}  // namespace engine
