// On Windows, a power request for the display and the system, with the reason Windows lists under
// `powercfg /requests`. Where no power request can be made (Wine has none), the thread's
// execution state asks the same without a reason.
#include <qt_windows.h>

#include <string>

#include "ui/awake/platform/display_awake.h"

namespace zantie {

namespace {

constexpr POWER_REQUEST_TYPE HELD_TYPES[] = {PowerRequestDisplayRequired,
                                             PowerRequestSystemRequired};

class WindowsDisplayAwake final : public DisplayAwake {
  public:
    WindowsDisplayAwake() = default;
    ~WindowsDisplayAwake() override {
        set_held(false);
        if (request_ != INVALID_HANDLE_VALUE) {
            CloseHandle(request_);
        }
    }
    WindowsDisplayAwake(const WindowsDisplayAwake&) = delete;
    WindowsDisplayAwake& operator=(const WindowsDisplayAwake&) = delete;

    // Runs on the GUI thread, whose execution state the fallback sets.
    void set_held(bool held) override {
        if (held == held_) {
            return;
        }
        held_ = held;
        if (power_request() == INVALID_HANDLE_VALUE) {
            SetThreadExecutionState(held ? ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED
                                         : ES_CONTINUOUS);
            return;
        }
        for (const POWER_REQUEST_TYPE type : HELD_TYPES) {
            if (held) {
                PowerSetRequest(request_, type);
            } else {
                PowerClearRequest(request_, type);
            }
        }
    }

  private:
    // Made at the first hold, off the start-up path.
    HANDLE power_request() {
        if (!request_made_) {
            request_made_ = true;
            REASON_CONTEXT context{};
            context.Version = POWER_REQUEST_CONTEXT_VERSION;
            context.Flags = POWER_REQUEST_CONTEXT_SIMPLE_STRING;
            context.Reason.SimpleReasonString = reason_.data();
            request_ = PowerCreateRequest(&context);
        }
        return request_;
    }

    std::wstring reason_ = display_awake_reason().toStdWString();
    bool request_made_ = false;
    HANDLE request_ = INVALID_HANDLE_VALUE;
    bool held_ = false;
};

}  // namespace

std::unique_ptr<DisplayAwake> make_display_awake(QWidget& /*window*/) {
    return std::make_unique<WindowsDisplayAwake>();
}

}  // namespace zantie
