#pragma once
// Each program's pictures: toolbar images, icons and cursors, compiled from the SVG files of
// resources/common and resources/<program> at build time (Images.cmake).

#include <vector>

#include "platform/ui/framework/CResources.h"

namespace tessaly {
const std::vector<ImageRes>& Images();
}
namespace corvane {
const std::vector<ImageRes>& Images();
}
namespace miravel {
const std::vector<ImageRes>& Images();
}
