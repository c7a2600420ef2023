/*
 * Filters the profile's analytics file line by line, reading it anew at each call; a file that
 * cannot be opened gives an empty list.
 */
#include "support/analytics_log.h"

#include <fstream>

#include "engine/services/local.h"
#include "support/sandbox.h"

std::vector<std::string> AnalyticsLines(const Sandbox& game, std::string_view part) {
    std::ifstream file{game.ProfileFolder() / engine::services::kAnalyticsFile};
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}
