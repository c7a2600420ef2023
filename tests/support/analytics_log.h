#pragma once

#include <string>
#include <string_view>
#include <vector>

class Sandbox;

/// The lines of the profile's analytics file that contain `part`, oldest first.
std::vector<std::string> AnalyticsLines(const Sandbox& game, std::string_view part);
