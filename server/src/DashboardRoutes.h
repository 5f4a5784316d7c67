#pragma once

#include <memory>

namespace ostrak::devserver {

class ConfigEditor;
class Content;
class DashboardGate;
class EventStatistics;
class Router;

// The dashboard's two halves, registered by AddDashboardRoutes (Handlers.h): the page with its
// sign-in, and the JSON endpoints under /dashboard/api/.
void AddDashboardPageRoutes(Router& router, const std::shared_ptr<DashboardGate>& gate);
void AddDashboardApiRoutes(Router& router, const std::shared_ptr<DashboardGate>& gate,
                           const std::shared_ptr<EventStatistics>& statistics,
                           const std::shared_ptr<ConfigEditor>& editor, const Content& content);

}  // namespace ostrak::devserver
