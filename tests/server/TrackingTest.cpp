/*
 * Posts tracking batches and push registrations as the game does, then queries the server's
 * database, since the status alone does not show what was stored. Both tests rely on the fixture's
 * fresh data folder: the row counts and positions assume that the tables start empty.
 */
#include "server/DevServerFixture.h"

TEST_F(DevServerTest, TrackingBatchesAreStoredWithTheirChannel) {
  const std::vector<std::string> names = {"open", "loading_start", "loading_end", "level_attempts_0",
                                          "completed_level_0"};
  const auto game = Post(GameInfo().trackingEventAPI, TrackingMessageBody(names));
  ASSERT_TRUE(game);
  EXPECT_EQ(game->status, 204) << "the game counts the batch as delivered";
  EXPECT_TRUE(game->body.empty());

  // The body comes from the same builder as the game batch, so the path posted to decides the
  // channel.
  const auto xpromo = Post("tracking/xpromo", TrackingMessageBody({"impression_cross_promo", "clicked_cross_promo"}));
  ASSERT_TRUE(xpromo);
  EXPECT_EQ(xpromo->status, 204);

  const auto rows = QueryDatabase(
      "SELECT channel, event_name, value, time_ms, session_id, cfg_id, app_version, ostrak_uid, bundle_id, "
      "sdk_version FROM events ORDER BY id");
  // Five game events and two promotion events, at rows 0 to 4 and 5 to 6; the indexes below need
  // all seven.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"game", "open", "value-0", "1700000000000",
                                               "6f1c2a8e-0d4b-4b6e-9a3c-2f7d5e8b1a90", "dev-config-1", "1.0.0-1",
                                               "player-1", "com.ostrak.puzzles", "0.1.4"}));
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(rows[i][0], "game");
    EXPECT_EQ(rows[i][1], names[i]) << "events keep their batch order";
  }
  EXPECT_EQ(rows[5][0], "xpromo");
  EXPECT_EQ(rows[6][1], "clicked_cross_promo");

  // An empty batch is a valid post that stores nothing.
  const auto empty = Post(GameInfo().trackingEventAPI, TrackingMessageBody({}));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->status, 204);
  EXPECT_EQ(QueryDatabase("SELECT count(*) FROM events")[0][0], "7");
}

TEST_F(DevServerTest, PushRegistrationIsStoredAndANewTokenReplacesTheOld) {
  for (const char* token : {"push-token-1", "push-token-2"}) {
    const auto result = Post("player/push/registration", PushRegisterBody(token));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
  }
  // Without a WHERE clause, a row left over from the first token would make this comparison fail.
  EXPECT_EQ(QueryDatabase("SELECT token, platform, ostrak_uid, bundle_id, country FROM push_registrations"),
            (std::vector<std::vector<std::string>>{{"push-token-2", "FCM", "player-1", "com.ostrak.puzzles", "DE"}}));
}
