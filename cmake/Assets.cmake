find_file(MUSEUM_FONT NotoSansCJK-Bold.ttc PATHS /usr/share/fonts
    PATH_SUFFIXES opentype/noto noto-cjk google-noto-cjk REQUIRED)
find_file(MUSEUM_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
set(MUSEUM_BAKE_CACHE ${CMAKE_BINARY_DIR}/bake-cache CACHE PATH
    "Where rendered sprites and sounds are kept; the environment variable of the same name overrides it")

# The baker runs with every build and works out for itself what has changed.
add_custom_target(assets ALL
    COMMAND bake ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets
            --cache ${MUSEUM_BAKE_CACHE} --font ${MUSEUM_FONT} --sound-font ${MUSEUM_SOUND_FONT}
    COMMENT "Baking assets"
    VERBATIM)
add_dependencies(museum assets)
add_dependencies(playtest assets)
