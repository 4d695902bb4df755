#pragma once
#include "platform/core/Component.h"

namespace eng {
class Object;
}

// The desktop's stand-in for the store's rating prompt: a small card shown
// at each review request, closed by either of its buttons.
class ReviewCardPresenter : public eng::Component {
public:
    eng::Object* card = nullptr;

    void Close();
    void Awake() override;
    void OnDestroy() override;

private:
    int handle_ = 0;
};
