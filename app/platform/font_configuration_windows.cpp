// Windows: Qt asks the system's own font service, which needs no configuration read.
#include "app/platform/font_configuration.h"

namespace zantie {

struct FontConfigurationPreload::Reader {};

FontConfigurationPreload::FontConfigurationPreload() = default;

FontConfigurationPreload::~FontConfigurationPreload() = default;

}  // namespace zantie
