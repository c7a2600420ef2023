/*
 * Holds the state of one run in a single per-run `Session`, from which the `platform::` functions
 * answer or through whose host they act.
 */
#include "engine/host/internal/session.h"

#include "engine/base/per_run.h"
#include "engine/host/platform.h"

namespace engine {

using detail::CurrentHost;
using detail::Session;

Session& Session::Get() {
    static PerRun<Session> session;
    return *session;
}

Host& detail::CurrentHost() {
    Host* host = Session::Get().host;
    if (!host) throw std::logic_error("No application is running");
    return *host;
}

namespace platform {

bool IsDevice() {
    return CurrentHost().IsDevice();
}
bool UsesTouchControls() {
    // The launch option alone decides when it is set, so the host is then not asked at all.
    return Session::Get().launch.touchControls || IsDevice();
}
const std::filesystem::path& ProfileFolder() {
    return Session::Get().launch.profileFolder;
}
void KeepScreenAwake() {
    CurrentHost().KeepScreenAwake();
}
void Sleep(double seconds) {
    CurrentHost().Sleep(seconds);
}
void Quit() {
    // Only leaves a note; the caller goes on running.
    Session::Get().wantsToQuit = true;
}

}  // namespace platform
}  // namespace engine
