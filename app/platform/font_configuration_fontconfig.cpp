// Linux: fontconfig reads its configuration files and font caches once, at its first use, which
// takes a few milliseconds; FcInit is safe beside Qt's own use of fontconfig on another thread.
#include <fontconfig/fontconfig.h>

#include <thread>

#include "app/platform/font_configuration.h"

namespace zantie {

struct FontConfigurationPreload::Reader {
    std::thread thread{[] { FcInit(); }};
};

FontConfigurationPreload::FontConfigurationPreload() : reader_(std::make_unique<Reader>()) {}

FontConfigurationPreload::~FontConfigurationPreload() {
    reader_->thread.join();
}

}  // namespace zantie
