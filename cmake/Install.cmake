# The installed game is one folder that can be moved anywhere: the executable, its assets and the notices of what is
# built into them. Shared libraries come from the system.
install(TARGETS museum DESTINATION .)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION . PATTERN ".*" EXCLUDE)

foreach(package fonts-noto-cjk timgm6mb-soundfont libglm-dev libfmt-dev libspdlog-dev libcli11-dev
        libtsl-ordered-map-dev)
    file(REAL_PATH /usr/share/doc/${package}/copyright notice)
    install(FILES ${notice} DESTINATION licences RENAME ${package}.txt)
endforeach()
