#pragma once
// The development backend of the service tests: the shared launcher, data and content below the
// test's own folder.
#include "support/DevServer.h"

namespace services_test {

using DevServer = testing_support::DevServer;

}  // namespace services_test
