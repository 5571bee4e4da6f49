#pragma once
// The main menu's controller. (Being built; the static flag is settled.)
#include "platform/engine/Engine.h"

namespace trundlo {

class MainMenuManager : public engine::Component {
  public:
    // True once the menu has been past its intro in this app run: the next menu visit opens
    // on the main panel.
    static bool Isprofile;
};

}  // namespace trundlo
