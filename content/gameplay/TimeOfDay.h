#pragma once
// Whether a level plays by day or by night: the level file's "timeOfDay" ("day" or "night").

namespace content {

enum class TimeOfDay { Day, Night };

}  // namespace content
