#pragma once

#include <atomic>

namespace engine {

/// Counts the instances of the class that holds one as a member, so that a test can tell whether they pile up. It is
/// not a `PerRun`: an instance may outlive the run that made it.
template <class Of>
class Tally {
public:
    Tally() noexcept { ++living; }
    Tally(const Tally&) noexcept : Tally() {}
    Tally& operator=(const Tally&) = default;
    ~Tally() { --living; }

    static int Living() { return living; }

private:
    static inline std::atomic<int> living = 0;
};

}  // namespace engine
