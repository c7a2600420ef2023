/*
 * Helpers that copy, reset or adjust the poses of scene objects, the copy by walking down two
 * trees together.
 */
#include "game/core/transform_utils.h"

namespace KavoGame::GlobalComponent::Utils {

using namespace engine;

void CopyTransforms(const Object& ethalon, Object& subject) {
    subject.SetLocalPose(ethalon.LocalPose());
    for (int i = 0; i < ethalon.ChildCount(); ++i) {
        const Object& child = ethalon.Child(i);
        // Trying the index first lets siblings that share a name pair up in order. With children
        // A, B against A, X, B, the second is found by name instead.
        const bool isInPlace = i < subject.ChildCount() && subject.Child(i).Name() == child.Name();
        if (const Ref<Object> match = isInPlace ? subject.Child(i) : subject.FindChild(child.Name()))
            CopyTransforms(child, *match);
    }
}

void Mount(Object& part, Object& holder) {
    part.SetParent(holder);
    part.SetLocalPosition(kZero).SetLocalRotation(kNoRotation);
}

void SetRoll(Object& object, float degrees) {
    // The roll is replaced and not added to, so asking for 30 twice still gives 30.
    const Vec3 angles = EulerAngles(object.Rotation());
    object.SetRotation(Euler(angles.x, angles.y, degrees));
}

}  // namespace KavoGame::GlobalComponent::Utils
