#include "engine/base/per_run.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void AtRunEnd(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void EndRun() {
    while (!Resets().empty()) {  // a destructor may bring another variable to life
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

}  // namespace engine::detail
