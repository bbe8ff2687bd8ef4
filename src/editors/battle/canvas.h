#pragma once

#include "controls/element.h"
#include "core/imagefamily.h"

namespace kiv::battle {

inline constexpr ImageFamily portraits{"pictures", "角色图像-前视图"};
inline constexpr ImageFamily portraitBackgrounds{"pictures", "角色图像-背景图"};

/// Back to front, in the arrangement that the shipped `kiv_battle` describes.
std::vector<ElementDef> elements();

} // namespace kiv::battle
