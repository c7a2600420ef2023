/*
 * Turns records into name and text pairs for the tracker, which takes the first pair as the
 * event's name, so `eventName` must stay in front.
 */
#include "game/ads_telemetry/analytics/records.h"

#include "engine/base/enum_names.h"

namespace Analytics {

using engine::NameOf;

std::vector<Property> Feature_AD_STATUS::Properties() const {
    return {
        {"eventName", NameOf(eventName)},
        {"action_name", NameOf(action_name)},
        {"status_Ad_position", status_Ad_position},
        {"status_result", NameOf(status_result)},
        {"status_internet", NameOf(status_internet)},
    };
}

std::vector<Property> Feature_LEVEL_STATUS::Properties() const {
    return {
        {"eventName", NameOf(eventName)},
        {"action_name", NameOf(action_name)},
        {"use_help", NameOf(use_help)},
        {"level", level},
    };
}

}  // namespace Analytics
