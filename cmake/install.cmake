# What `cmake --install` puts under the prefix, and so what the Debian packages hold: the three
# programs (the door, HXNETAPP and the players' ZOSPY), their manual pages, the README with its
# pictures and the sysop's guide, the copyright and changelog, an example ZODOOR.CFG, the door's
# own HELP.ANS and the sample league. The documents' folder is set at the top of the build.
include(GNUInstallDirs)

install(TARGETS zodoor hxnetapp zospy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages and the changelog carry the project version, and are installed compressed
# (gzip -9n: the same bytes from every build) as Debian keeps them.
find_program(GZIP_PROGRAM gzip)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(compressed)
foreach(source zodoor.1 hxnetapp.1 zospy.1 changelog)
  configure_file(${packaging}/${source}.in ${CMAKE_BINARY_DIR}/packaging/${source} @ONLY)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${source}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${GZIP_PROGRAM} -9nkf ${CMAKE_BINARY_DIR}/packaging/${source}
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/${source} VERBATIM)
  list(APPEND compressed ${gz})
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/zodoor.1.gz ${CMAKE_BINARY_DIR}/packaging/hxnetapp.1.gz
              ${CMAKE_BINARY_DIR}/packaging/zospy.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${packaging}/copyright
              ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/SYSOP.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The README links its pictures as docs/images/NAME.png, beside it.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/images DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(FILES ${packaging}/ZODOOR.CFG ${PROJECT_SOURCE_DIR}/sample/league/HELP.ANS
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/sample/league DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# The compiler's target (x86_64-linux-gnu, aarch64-linux-gnu, ...), from which scripts/deb.sh
# takes the package's architecture and its strip program.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE target_triplet
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(ZODOOR_TARGET_TRIPLET ${target_triplet} CACHE INTERNAL "The compiler's target")
