#pragma once

#include <filesystem>
#include <string>

namespace ostrak::devserver {

class Content;
class Database;
class Router;

// What the handlers work on; owned by main and alive as long as the server runs.
struct ServiceContext {
  Database& database;
  const Content& content;
};

// What the operator's dashboard is set up with.
struct DashboardSettings {
  std::string secret;  // the operator password, or the backend's token when none was given
  std::filesystem::path buildSettingsFile;
};

// One function per endpoint family, each in its own file.
void AddIdentityRoutes(Router& router, const ServiceContext& context);  // player identity
void AddConfigRoutes(Router& router, const ServiceContext& context);    // configuration, version, proxy
void AddTrackingRoutes(Router& router, const ServiceContext& context);  // game and cross-promotion events
void AddPromoRoutes(Router& router, const ServiceContext& context);     // promotions and their links
void AddPushRoutes(Router& router, const ServiceContext& context);      // push registration
void AddContentRoutes(Router& router, const ServiceContext& context);   // files of the content folder
// The operator's dashboard: its page, sign-in, figures and configuration editor.
void AddDashboardRoutes(Router& router, const ServiceContext& context, const DashboardSettings& settings);

}  // namespace ostrak::devserver
