# What Windows shows of the program: in the executable's version information, the Start menu,
# the desktop shortcut and the list of installed programs.
set(ZANTIE_DISPLAY_NAME "ビンゴ抽選機 Zantie Bingo")
set(ZANTIE_PUBLISHER "The Zantie Bingo developers")
set(ZANTIE_COPYRIGHT "Copyright (c) 2026 ${ZANTIE_PUBLISHER}")
set(ZANTIE_WINDOWS_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/zantie-bingo.ico)
