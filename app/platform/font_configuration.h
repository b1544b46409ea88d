#pragma once

#include <memory>

namespace zantie {

// Reads the desktop's font configuration on a thread of its own from the start of main, while
// the libraries load and the window system connects, where Qt reads one (fontconfig): Qt's first
// font then finds it read, instead of reading it on the GUI thread, as the window is built.
// Elsewhere it does nothing. Waits for the thread when destroyed.
class FontConfigurationPreload {
  public:
    FontConfigurationPreload();
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

  private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
};

}  // namespace zantie
