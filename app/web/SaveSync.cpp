#include "app/web/SaveSync.h"

namespace web {

bool SaveSync::StartIfDue() {
    if (running_ || !changed_) return false;
    changed_ = false;  // a change from here on needs a copy of its own
    running_ = true;
    return true;
}

void SaveSync::Finished(bool ok) {
    running_ = false;
    if (ok) {
        ++copies_;
        failuresInARow_ = 0;
    } else {
        ++failures_;
        ++failuresInARow_;
    }
}

}  // namespace web
