#pragma once

#include <string>
#include <string_view>

namespace engine::services {

/// A key or an outside address, from services.json in the profile folder or else in the data folder. Empty if neither
/// has it.
std::string Configured(std::string_view name);

}  // namespace engine::services
