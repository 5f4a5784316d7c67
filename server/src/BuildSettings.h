#pragma once

#include <string_view>

// Values the build takes from the game's GameInfo asset (see server/CMakeLists.txt), so the server
// answers on the same paths and expects the same token as the game it was built with.
#if !defined(OSTRAK_DEVSERVER_DEFAULT_TOKEN) || !defined(OSTRAK_DEVSERVER_CONFIG_API) || \
    !defined(OSTRAK_DEVSERVER_TRACKING_API) || !defined(OSTRAK_DEVSERVER_AUTH_API) ||    \
    !defined(OSTRAK_DEVSERVER_DEFAULT_CONTENT_DIR) || !defined(OSTRAK_DEVSERVER_DEFAULT_BUILD_SETTINGS_FILE)
#error "The development server is configured by server/CMakeLists.txt from the GameInfo asset"
#endif

namespace ostrak::devserver::build_settings {

inline constexpr std::string_view DEFAULT_TOKEN = OSTRAK_DEVSERVER_DEFAULT_TOKEN;
inline constexpr std::string_view REMOTE_CONFIG_API = OSTRAK_DEVSERVER_CONFIG_API;
inline constexpr std::string_view TRACKING_EVENT_API = OSTRAK_DEVSERVER_TRACKING_API;
inline constexpr std::string_view PLAYER_AUTH_API = OSTRAK_DEVSERVER_AUTH_API;
inline constexpr std::string_view DEFAULT_CONTENT_DIR = OSTRAK_DEVSERVER_DEFAULT_CONTENT_DIR;
inline constexpr std::string_view DEFAULT_BUILD_SETTINGS_FILE = OSTRAK_DEVSERVER_DEFAULT_BUILD_SETTINGS_FILE;

}  // namespace ostrak::devserver::build_settings
