/*
 * Empties the bar on activation, then adds delta over duration to it every update.
 */
#include "content/widgets/LoadingBarFill.h"

namespace content {

void LoadingBarFill::OnActivated() {
    if (bar) bar->SetFillAmount(0);
}

void LoadingBarFill::Update() {
    if (bar && duration > 0) bar->SetFillAmount(bar->fillAmount + engine::Time::Delta() / duration);
}

}  // namespace content
