#pragma once
// trundlo --autoplay: a bot plays a first-run session through the real game, pressing what a
// player presses and driving the route, and prints a short summary. Returns the exit code:
// 0 only when the session reached the win panel with the coins paid.
#include <iosfwd>

#include "app/Session.h"

namespace app {

// `session` is booted and has not stepped yet.
int RunAutoplay(Session& session, std::ostream& out);

}  // namespace app
