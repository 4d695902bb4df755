#pragma once
#include <functional>

#include "content/SkillCatalog.h"
#include "platform/core/Math.h"

namespace eng {
class Painter;
}

// The skills' pictures and card colours, drawn into a rectangle.
namespace SkillIcons {
using Draw = std::function<void(eng::Painter&, eng::Rect)>;
Draw Of(SkillTypes type);
eng::Color CardColor(SkillTypes type);
Draw Lock();
// A pointing hand, fingertip at the top of the rectangle.
Draw Hand();
}  // namespace SkillIcons
