#pragma once
// The development backend of the cross-promotion tests: the shared launcher in a folder of its
// own, removed with it.
#include "support/DevServer.h"
#include "support/TempFolder.h"

namespace crosspromo_test {

namespace detail {
// Comes first among the bases, so the folder exists before the server is started in it.
struct OwnFolder {
  testing_support::TempFolder folder;
};
}  // namespace detail

class DevServer : private detail::OwnFolder, public testing_support::DevServer {
 public:
  DevServer() : testing_support::DevServer(folder.path()) {}
};

}  // namespace crosspromo_test
