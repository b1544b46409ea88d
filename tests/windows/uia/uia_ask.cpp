// Asks the window in front for its UI Automation elements, as a screen reader does when it meets
// a window: the WM_GETOBJECT message for the root element. Test only.
#include <windows.h>

namespace {

constexpr LPARAM UIA_ROOT_OBJECT_ID = -25;

}  // namespace

int main() {
    const HWND window = GetForegroundWindow();
    if (window == nullptr) {
        return 1;
    }
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(window, WM_GETOBJECT, 0, UIA_ROOT_OBJECT_ID, SMTO_ABORTIFHUNG, 10000,
                               &answer) != 0
               ? 0
               : 1;
}
