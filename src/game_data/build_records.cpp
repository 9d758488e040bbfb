#include "game_data/build_records.h"

// The values are defined for this file alone, by cmake/build_records.cmake.

namespace game_data {

std::string_view ProjectSettingsBuffer::BundleVersion() { return DUNCREST_BUNDLE_VERSION; }
std::string_view ProjectSettingsBuffer::BundleVersionCode() { return DUNCREST_BUNDLE_VERSION_CODE; }

std::string_view BuildInfoBuffer::ItemName() { return DUNCREST_ITEM_NAME; }
std::string_view BuildInfoBuffer::BuildNumber() { return DUNCREST_BUILD_NUMBER; }
std::string_view BuildInfoBuffer::BuildParameters() { return DUNCREST_BUILD_PARAMETERS; }

}  // namespace game_data
