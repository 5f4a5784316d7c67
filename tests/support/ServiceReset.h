#pragma once
// The services and phone SDK stand-ins keep process-wide state; tests that run them start each
// case from a fresh device: no identity, no configuration, no pending notifications or scripts.
namespace testing_support {

void ResetServicesAndStandIns();

}  // namespace testing_support
