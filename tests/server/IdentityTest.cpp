#include "server/DevServerFixture.h"

TEST_F(DevServerTest, IdentityAnswerIsASingleOstrakuidMember) {
  const auto result = Post(GameInfo().playerAuthAPI, AuthenInfoBody("device-1", ""));
  ASSERT_TRUE(result);
  ASSERT_EQ(result->status, 200);
  const auto answer = nlohmann::json::parse(result->body);
  ASSERT_EQ(answer.size(), 1u) << result->body;
  ASSERT_TRUE(answer.at("ostrakuid").is_string());
  EXPECT_FALSE(answer.at("ostrakuid").get<std::string>().empty());
}

TEST_F(DevServerTest, IdentityIsStableForADeviceAndKeepsAKnownId) {
  const std::string first = IssueId("device-1");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(IssueId("device-1"), first) << "the same device gets its id again, even without sending it";
  EXPECT_EQ(IssueId("device-1", first), first);

  const std::string second = IssueId("device-2");
  EXPECT_NE(second, first);

  // A reinstall with restored preferences may come from a new device id: the known id stays, and
  // the device that id was first issued to keeps its own.
  EXPECT_EQ(IssueId("device-3", first), first);
  EXPECT_EQ(IssueId("device-2"), second);

  // An id this server never issued is not taken over; the device is recognised instead.
  EXPECT_EQ(IssueId("device-2", "made-up-id"), second);

  // Without a device id there is nothing to recognise: every first contact is a new player.
  EXPECT_NE(IssueId(""), IssueId(""));

  StopServer();
  StartServer();
  EXPECT_EQ(IssueId("device-1"), first) << "ids survive a restart";
  EXPECT_EQ(QueryDatabase("SELECT country, device FROM players WHERE ostrak_uid = '" + first + "'"),
            (std::vector<std::vector<std::string>>{{"DE", "Pixel 7"}}));
}
