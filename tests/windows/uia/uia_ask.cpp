// Asks a window for its UI Automation elements, as a screen reader does when it meets one: the
// WM_GETOBJECT message for the root element. The window is the one in front, or with "popup" the
// popup it shows, such as a context menu, which never comes in front itself. Test only.
#include <windows.h>

#include <cstring>

namespace {

constexpr LPARAM UIA_ROOT_OBJECT_ID = -25;

struct PopupSearch {
    HWND owner_window;
    DWORD owner_thread;
    HWND found;
};

BOOL CALLBACK find_popup(HWND window, LPARAM search_address) {
    auto& search = *reinterpret_cast<PopupSearch*>(search_address);
    const bool popup = (GetWindowLongPtrW(window, GWL_STYLE) & WS_POPUP) != 0;
    if (window != search.owner_window && popup && IsWindowVisible(window) &&
        GetWindowThreadProcessId(window, nullptr) == search.owner_thread) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

HWND popup_of(HWND window) {
    PopupSearch search{window, GetWindowThreadProcessId(window, nullptr), nullptr};
    EnumWindows(find_popup, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

int main(int argument_count, char** arguments) {
    HWND window = GetForegroundWindow();
    if (window != nullptr && argument_count > 1 && std::strcmp(arguments[1], "popup") == 0) {
        window = popup_of(window);
    }
    if (window == nullptr) {
        return 1;
    }
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(window, WM_GETOBJECT, 0, UIA_ROOT_OBJECT_ID, SMTO_ABORTIFHUNG, 10000,
                               &answer) != 0
               ? 0
               : 1;
}
