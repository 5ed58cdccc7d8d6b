# The installed programs and the table file they read share one program folder, so that both find
# it beside their own real path; the folder of programs on the search path holds relative links to
# them. A program folder of its own under lib/ is where Debian puts a package's private files.
include(GNUInstallDirs)
set(TESSARO_PROGRAMMORDNER lib/tessaro)

# Installs the program target into the program folder and a link of the same name into bin/.
function(tessaro_programm_installieren ziel)
    install(TARGETS ${ziel} RUNTIME DESTINATION ${TESSARO_PROGRAMMORDNER})
    file(RELATIVE_PATH zum_programm /${CMAKE_INSTALL_BINDIR} /${TESSARO_PROGRAMMORDNER}/${ziel})
    set(verweis ${CMAKE_CURRENT_BINARY_DIR}/bin-verweise/${ziel})
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bin-verweise)
    file(CREATE_LINK ${zum_programm} ${verweis} SYMBOLIC)
    # An installed link stays a link.
    install(FILES ${verweis} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
