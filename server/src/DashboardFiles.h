#pragma once

#include <optional>
#include <string_view>

namespace ostrak::devserver {

// The dashboard's page, sign-in form, script and style sheet, built into the server from
// server/dashboard/ (see server/CMakeLists.txt), so the server needs no folder to serve them from
// and nothing of the page is fetched from elsewhere. nullopt for a name that is not one of them.
std::optional<std::string_view> DashboardFile(std::string_view name);

}  // namespace ostrak::devserver
