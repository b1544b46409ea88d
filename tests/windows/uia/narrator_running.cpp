// Stands in for Narrator as programs can tell it runs: it holds the mutex NarratorRunning, and
// sets no screen reader flag, as Narrator does not. It runs until it is killed. Test only.
#include <windows.h>

int main() {
    if (CreateMutexW(nullptr, FALSE, L"NarratorRunning") == nullptr) {
        return 1;
    }
    Sleep(INFINITE);
    return 0;
}
