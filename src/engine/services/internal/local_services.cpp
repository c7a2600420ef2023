/*
 * Queues the answers that the local services owe, gives them in the next update, and holds the
 * faults that tests set.
 */
#include "engine/services/internal/local_services.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/services/local.h"

namespace engine {
namespace {

PerRun<std::vector<std::function<void()>>> dueAnswers;

}  // namespace

void detail::UpdateServices() {
    // The video goes first, so that what it queues is answered in the loop below.
    UpdateLocalVideo();
    // The queue is emptied before the calls, so an answer that queues another adds to the next
    // update, not to the vector being walked.
    for (const auto& answer : std::exchange(*dueAnswers, {})) {
        try {
            answer();
        } catch (const std::exception& exception) {
            log::Error("In the answer of a service: {}", exception.what());
        }
    }
}

void detail::AnswerLater(std::function<void()> answer) {
    dueAnswers->push_back(std::move(answer));
}

services::LocalFaults& services::Faults() {
    static PerRun<LocalFaults> faults;
    return *faults;
}

}  // namespace engine
