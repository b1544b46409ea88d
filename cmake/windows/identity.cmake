# What Windows shows of the program: in the executable's version information, the Start menu,
# the desktop shortcut and the list of installed programs.
set(ZANTIE_DISPLAY_NAME "ビンゴ抽選機 Zantie Bingo")
# In Japanese, as Windows shows them to a Japanese host: 発行元 in the installed programs, and the
# file's details in Explorer. The product's own name stays as it is.
set(ZANTIE_PUBLISHER "Zantie Bingo 開発チーム")
set(ZANTIE_COPYRIGHT "© 2026 ${ZANTIE_PUBLISHER}")
set(ZANTIE_WINDOWS_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/zantie-bingo.ico)
