// What a misbehaving client cannot do to the development backend: silent half-sent connections do
// not hold other requests, and a loop on the promotion links (open without the token by design)
// cannot fill the database.
#include "server/DevServerFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {

// A connection that sent the start of a request and then nothing more.
int OpenHalfSentConnection(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ADD_FAILURE() << "cannot connect";
    return socket;
  }
  const char partial[] = "POST /player/auth HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Len";
  EXPECT_GT(::send(socket, partial, sizeof partial - 1, 0), 0);
  return socket;
}

}  // namespace

class SlowClientsTest : public DevServerTest {};

TEST_F(SlowClientsTest, SixtyFourSilentHalfSentConnectionsDoNotHoldANormalRequest) {
  std::vector<int> silent;
  for (int i = 0; i < 64; ++i) {
    silent.push_back(OpenHalfSentConnection(server_->port()));
  }
  // Before, the workers all waited on the silent clients and this request waited 40 seconds.
  httplib::Client client("127.0.0.1", server_->port());
  client.set_connection_timeout(3);
  client.set_read_timeout(3);
  const auto answer = client.Get("/promo/impression");
  ASSERT_TRUE(answer) << "no answer within 3 seconds";
  EXPECT_EQ(answer->status, 400);
  for (const int socket : silent) {
    ::close(socket);
  }
}

TEST_F(SlowClientsTest, PromotionLinkHitsAreBoundedPerAddressAndMinute) {
  int stored = 0, refused = 0;
  for (int i = 0; i < 130; ++i) {
    const char* link = i % 2 ? "/promo/click" : "/promo/impression";
    const auto answer = Get(std::string(link) + "?campaignId=dev-stack-tower-01&ostrakUid=loop");
    ASSERT_TRUE(answer);
    stored += answer->status == 204;
    refused += answer->status == 429;
  }
  EXPECT_EQ(stored, 120);
  EXPECT_EQ(refused, 10);
  EXPECT_EQ(QueryDatabase("SELECT COUNT(*) FROM promo_link_hits"), (std::vector<std::vector<std::string>>{{"120"}}));
}
