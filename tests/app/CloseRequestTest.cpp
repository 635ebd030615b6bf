// Closing the window in the middle of a race: the normal shutdown, and the engine note silenced.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/MainRoutine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"

namespace {

TEST(CloseRequest, MidRaceShutsDownWithTheSpeakerOffAndTheTextScreenShown) {
  std::istringstream script(
      "at 500 key space down\nat 600 key space up\n"
      "at 5000 mouse 280 100 left\nat 5200 mouse 280 100 none\n"
      "at 7000 key space down\nat 7100 key space up\n"
      "at 9000 key up down\n"  // the player drives off: the note sounds
      "at 12000 close\n");
  platform::headless::HeadlessBackend backend(
      platform::headless::ParseScript(script, "close.script"));
  auto game = std::make_unique<state::Game>(backend, RINGROAD_BUILT_DATA);
  ::testing::internal::CaptureStdout();
  const int exitCode = app::RunMainRoutine(*game);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(game->CurrentStage, state::Stage::Text);
  EXPECT_FALSE(game->Pc.SpeakerSounding());
  EXPECT_NE(printed.find("Thank you for racing on Ringroad."), std::string::npos);
}

}  // namespace
