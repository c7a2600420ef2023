#include <algorithm>
#include <random>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/host/internal/session.h"
#include "engine/services/device.h"
#include "engine/services/internal/json_file.h"
#include "engine/services/internal/local_services.h"
#include "engine/services/local.h"
#include "engine/services/panels.h"
#include "engine/storage/files.h"

namespace engine::services {
namespace {

constexpr std::size_t kInstallIdDigits = 32;

/// The system would open any other kind of address with some other program, or as a file.
bool IsWebAddress(std::string_view address) {
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::all_of(address, [](unsigned char c) { return c > ' '; });
}

std::string NewInstallId() {
    std::random_device entropy;  // not the game's stream, which is the same for everyone who passes the same seed
    std::string id;
    while (id.size() < kInstallIdDigits) id += fmt::format("{:08x}", entropy());
    return id;
}

class LocalDevice final : public DeviceService {
public:
    void ShowToast(std::string_view text) override {
        log::Info("Toast: {}", text);
        detail::AnswerLater([this, text = std::string{text}] {
            if (!toast) toast = detail::SpawnPanel<ToastPanel>(detail::Session::Get().serviceScreens.toast);
            if (toast) toast->Show(text);
        });
    }

    bool IsOnline() const override { return !Faults().offline; }

    void OpenLink(std::string_view address) override {
        if (address.empty()) return;
        if (!IsWebAddress(address)) return log::Warning("Only http and https links are opened, not \"{}\"", address);
        detail::CurrentHost().OpenLink(std::string{address});
    }

    std::string InstallId() override {
        // A file of its own, because the game may clear the store.
        const std::filesystem::path file = detail::InProfile("install-id");
        if (installId.empty()) installId = files::Read(file).value_or("");
        if (installId.size() != kInstallIdDigits) {
            installId = NewInstallId();
            if (!file.empty() && !files::Write(file, installId)) log::Warning("{} cannot be written", file.string());
        }
        return installId;
    }

private:
    Ref<ToastPanel> toast;
    std::string installId;
};

}  // namespace

DeviceService& Device() {
    static PerRun<LocalDevice> device;
    return *device;
}

}  // namespace engine::services
