# The documentation collection: qhelpgenerator compiles resources/help into
# help/quillmere.qch next to the program, where the help system looks for it.
find_program(QHELPGENERATOR_EXECUTABLE qhelpgenerator
    HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
        /usr/lib/qt6/libexec /usr/lib/qt6/bin
    REQUIRED)
file(GLOB QUILLMERE_HELP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/help/*)
set(QUILLMERE_HELP_QCH ${CMAKE_BINARY_DIR}/help/quillmere.qch)
add_custom_command(OUTPUT ${QUILLMERE_HELP_QCH}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/help
    COMMAND ${QHELPGENERATOR_EXECUTABLE} ${CMAKE_SOURCE_DIR}/resources/help/quillmere.qhp
        -o ${QUILLMERE_HELP_QCH}
    DEPENDS ${QUILLMERE_HELP_SOURCES}
    COMMENT "Compiling the documentation collection"
    VERBATIM)
add_custom_target(quillmere_help ALL DEPENDS ${QUILLMERE_HELP_QCH})
