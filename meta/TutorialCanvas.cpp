/*
 * Null-tolerant helpers for overlays; a missing one counts as hidden.
 */
#include "meta/TutorialCanvas.h"

#include "platform/core/Object.h"

bool TutorialCanvas::Showing(const eng::Object* o) { return o && o->activeInHierarchy(); }

void TutorialCanvas::Show(eng::Object* o, bool on) {
    if (o) o->SetActive(on);
}
