/*
 * Delivers contact, trigger, animation and application hooks to an object's components, and logs
 * what they throw. The public calls pick the method to run and leave the walk over the components
 * to ForEachWith, which runs each call through Guarded. An exception thus ends one component's
 * call, and the next component still gets its turn.
 */
#include "engine/scene/hook_calls.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace engine {
namespace {

std::string CurrentExceptionText() {
    try {
        // Throws the current exception again to sort it by type. This works only while a handler
        // is active, as in the catch block of Guarded; otherwise it would terminate the program.
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

}  // namespace

void ReportException(const Object& object) noexcept {
    log::Error("{}: {}", object.Path(), CurrentExceptionText());
}

void ReportException(const Component& component) noexcept {
    log::Error("{} ({}): {}", component.Self().Path(), TypeName(typeid(component)), CurrentExceptionText());
}

template <class Call>
void HookCalls::ForEachWith(Object& object, Hook hook, Call call) {
    if (!object.HasHook(hook)) return;
    // The count is taken once, so components that a hook adds are not called in this round.
    // Indexing still works if such an addition moves the vector's storage. Activity is checked
    // before each component, so a hook that deactivates the object silences the rest.
    for (std::size_t i = 0, count = object.components.size(); i < count && object.IsActive(); ++i) {
        Component& component = *object.components[i];
        // A component whose create hook is still to come is passed over.
        if (component.Has(hook) && component.created) Guarded(component, [&] { call(component); });
    }
}

void HookCalls::Contact(Object& object, Hook hook, const engine::Contact& contact) {
    // Any hook other than enter and stay is taken for exit. The methods are virtual, so calling
    // through the pointer reaches the override.
    const auto method = hook == Hook::ContactEnter  ? &Component::OnContactEnter
                        : hook == Hook::ContactStay ? &Component::OnContactStay
                                                    : &Component::OnContactExit;
    ForEachWith(object, hook, [&](Component& component) { (component.*method)(contact); });
}

void HookCalls::Trigger(Object& object, Hook hook, Collider& other) {
    const auto method = hook == Hook::TriggerEnter  ? &Component::OnTriggerEnter
                        : hook == Hook::TriggerStay ? &Component::OnTriggerStay
                                                    : &Component::OnTriggerExit;
    ForEachWith(object, hook, [&](Component& component) { (component.*method)(other); });
}

void HookCalls::RootMotion(Object& object) {
    ForEachWith(object, Hook::RootMotion, [](Component& component) {
        // Checked just before each call, so a component that an earlier hook disabled is left out.
        // Contacts and triggers have no such check and reach disabled components too.
        if (component.IsRunning()) component.OnRootMotion();
    });
}

void HookCalls::InverseKinematics(Object& object, int layer) {
    ForEachWith(object, Hook::InverseKinematics, [&](Component& component) {
        if (component.IsRunning()) component.OnInverseKinematics(layer);
    });
}

void HookCalls::Application(Hook hook) {
    const auto method = hook == Hook::Pause    ? &Component::OnPause
                        : hook == Hook::Resume ? &Component::OnResume
                                               : &Component::OnQuit;
    std::vector<Object*> listeners;  // gathered first, because the hooks may rearrange the tree
    FindObjectIf(Search::ActiveOnly, [&](Object& object) {
        if (object.HasHook(hook)) listeners.push_back(&object);
        // Never reports a match, so that the search goes on through all active objects.
        return false;
    });
    // ForEachWith checks activity again, so an object that an earlier listener deactivated is
    // skipped.
    for (Object* object : listeners) ForEachWith(*object, hook, [&](Component& component) { (component.*method)(); });
}

}  // namespace engine
