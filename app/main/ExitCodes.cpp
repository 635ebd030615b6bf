// A failure that stopped the game, said and turned into the program's exit code.
#include "app/main/ExitCodes.h"

#include <iostream>

#include "platform/headless/Checks.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"

namespace app {

int ReportFailure(const std::runtime_error& failure) {
  std::cerr << "ringroad: " << failure.what() << '\n';
  if (dynamic_cast<const platform::headless::ScriptError*>(&failure) != nullptr) {
    return kUsageError;
  }
  if (dynamic_cast<const platform::headless::TimeLimitExceeded*>(&failure) != nullptr) {
    return kTimeLimitExit;
  }
  if (dynamic_cast<const platform::headless::CheckFailed*>(&failure) != nullptr) {
    return kCheckFailedExit;
  }
  if (dynamic_cast<const platform::headless::RecordingEnded*>(&failure) != nullptr) {
    return 0;  // what there was of the recording played back as it was recorded
  }
  return 1;
}

}  // namespace app
