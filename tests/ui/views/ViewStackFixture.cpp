/*
 * Holds the journal the test views write to and registers both view types under the names the
 * templates use.
 */
#include "ui/views/ViewStackFixture.h"

#include "engine/core/TypeRegistration.h"

namespace views_test {

std::vector<std::string>& Journal() {
  // The journal outlives a single test, so the fixture's SetUp clears it.
  static std::vector<std::string> journal;
  return journal;
}

OSTRAK_REGISTER(RecordingView, "ViewsTest.RecordingView") { type.Base<UIView>(); }
OSTRAK_REGISTER(OtherView, "ViewsTest.OtherView") { type.Base<RecordingView>(); }

}  // namespace views_test
