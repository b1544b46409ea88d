# Installation and the Debian package.
install(TARGETS zantie_bingo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Qt's project setup gives installed programs an $ORIGIN run path for libraries shipped beside
# them; we ship none, and an installed program should load the system's libraries only.
set_target_properties(zantie_bingo PROPERTIES INSTALL_RPATH "")

# One id names the desktop entry, the icon and the AppStream component, so that software centres
# and menus can tie the three together.
set(ZANTIE_APP_ID io.github.zantie.Bingo)
set(ZANTIE_PACKAGE_NAME zantie-bingo)
set(ZANTIE_PACKAGE_MAINTAINER "The Zantie Bingo developers <maintainers@zantie-bingo.example>"
    CACHE STRING "Maintainer field of the Debian package")
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

install(FILES ${packaging_dir}/${ZANTIE_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${packaging_dir}/${ZANTIE_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging_dir}/${ZANTIE_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# Debian wants the manual page and the changelog compressed, without a timestamp in the gzip
# header so that two builds of the same tree give the same package.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(compressed_dir ${PROJECT_BINARY_DIR}/packaging)
set(compressed_files "")
foreach(source IN ITEMS zantie-bingo.6 zantie-bingo.ja.6 changelog)
    add_custom_command(OUTPUT ${compressed_dir}/${source}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${packaging_dir}/${source} ${compressed_dir}/${source}
        COMMAND ${GZIP_EXECUTABLE} -9nf ${compressed_dir}/${source}
        DEPENDS ${packaging_dir}/${source}
        VERBATIM)
    list(APPEND compressed_files ${compressed_dir}/${source}.gz)
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${compressed_files})

install(FILES ${compressed_dir}/zantie-bingo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The Japanese page, which man shows in a Japanese locale.
install(FILES ${compressed_dir}/zantie-bingo.ja.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man6
    RENAME zantie-bingo.6.gz)
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${ZANTIE_PACKAGE_NAME})
install(FILES ${packaging_dir}/copyright ${compressed_dir}/changelog.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ZANTIE_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "The Zantie Bingo developers")
set(CPACK_PACKAGE_CONTACT "${ZANTIE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "caller for 75-ball bingo, made for a projector")
set(CPACK_PACKAGE_DESCRIPTION
    "Zantie Bingo draws the numbers of a 75-ball bingo game for a room full of\n"
    "players. The number just drawn is shown in very large type after a short\n"
    "roulette, next to a board of all 75 balls with the drawn ones shaded, the\n"
    "numbers drawn before it and the count of balls remaining.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories the package creates are 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The buttons, labels and messages are Japanese; without a CJK font they show as boxes. Qt's own
# texts (what a screen reader says of each control's role and actions, key names) come from Qt's
# Japanese catalogue, in qt6-translations-l10n: a dependency rather than a recommendation, since
# minimal installs (apt-get --no-install-recommends, as scripts/setup.sh does) skip those, and a
# host who listens would hear English words between the Japanese ones.
# PulseAudio's client library is opened at run time, not linked, so shlibdeps cannot see it; every
# libpulse0 has the functions the sound uses. Shlibdeps appends the linked libraries' packages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-noto-cjk | fonts-ipafont-gothic, qt6-translations-l10n, libpulse0")
# The numbers are called aloud through speech-dispatcher's Japanese voice, espeak-ng's here; the
# caller runs without them, and says in its menu that the voice is missing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher, speech-dispatcher-espeak-ng")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The source tarball takes the tree as checked out, not the build folders that live inside it.
# (Doubled escapes: the value is written into CPackSourceConfig.cmake and read back as a regex.)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.cache/" "/build[^/]*/")
include(CPack)
