# ZANTIE_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, and
# stops at the first finding.
option(ZANTIE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ZANTIE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
