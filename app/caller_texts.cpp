#include "app/caller_texts.h"

#include <array>
#include <cstring>

namespace zantie {

namespace {

struct Text {
    const char* context;
    const char* source;
    const char* japanese;
};

// The announcer's role, which the AT-SPI bridge names for a screen reader (Qt 6.4's catalogue
// has no entry for it).
constexpr std::array texts{
    Text{"QSpiAccessibleBridge", "notification", "通知"},
};

}  // namespace

QString CallerTexts::translate(const char* context, const char* source_text,
                               const char* /*disambiguation*/, int /*n*/) const {
    if (context == nullptr || source_text == nullptr) {
        return {};
    }
    for (const Text& text : texts) {
        if (std::strcmp(context, text.context) == 0 && std::strcmp(source_text, text.source) == 0) {
            return QString::fromUtf8(text.japanese);
        }
    }
    return {};
}

}  // namespace zantie
