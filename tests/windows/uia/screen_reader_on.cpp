// Sets Windows' flag that a screen reader runs, as a screen reader does when it starts: programs
// read it with SPI_GETSCREENREADER. Kept in the user's settings, so programs started later see it
// too. Test only.
#include <windows.h>

int main() {
    return SystemParametersInfoW(SPI_SETSCREENREADER, TRUE, nullptr,
                                 SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) != 0
               ? 0
               : 1;
}
