# Writes the Debian changelog of the native package from CHANGELOG.md (run with cmake -P):
#   cmake -DEINGABE=CHANGELOG.md -DAUSGABE=changelog -DPAKET=tessaro -DVERSION=2014.0
#         "-DSIGNATUR=Name <adresse>" -P DebianChangelog.cmake
# Each section "## VERSION (YYYY-MM-DD)" becomes one entry, a point "- text" becomes "  * text" and
# its follow-on lines, indented by two blanks, stay under it. The newest section must carry the
# project's version, so that no release leaves the package's changelog behind.
cmake_minimum_required(VERSION 3.25)

foreach(angabe EINGABE AUSGABE PAKET VERSION SIGNATUR)
    if(NOT DEFINED ${angabe})
        message(FATAL_ERROR "DebianChangelog.cmake: -D${angabe}=… fehlt")
    endif()
endforeach()

# RFC 5322 date at midnight UTC, the form the trailer line of an entry needs.
function(trailer_datum datum ergebnis)
    execute_process(COMMAND date -u -R -d ${datum}
        OUTPUT_VARIABLE zeitpunkt OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(${ergebnis} "${zeitpunkt}" PARENT_SCOPE)
endfunction()

file(READ "${EINGABE}" text)
# A CMake list would split the text's own semicolons, so they stand aside while reading by lines.
string(ASCII 1 semikolon)
string(REPLACE ";" "${semikolon}" text "${text}")
string(REPLACE "\n" ";" zeilen "${text}")

set(changelog "")
set(trailer "")
set(neueste_version "")
set(nummer 0)
foreach(zeile IN LISTS zeilen)
    math(EXPR nummer "${nummer} + 1")
    string(REPLACE "${semikolon}" ";" zeile "${zeile}")
    if(zeile MATCHES "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
        set(version ${CMAKE_MATCH_1})
        trailer_datum(${CMAKE_MATCH_2} datum)
        if(neueste_version STREQUAL "")
            set(neueste_version ${version})
        else()
            string(APPEND changelog "${trailer}\n")
        endif()
        string(APPEND changelog "${PAKET} (${version}) unstable; urgency=medium\n\n")
        set(trailer "\n -- ${SIGNATUR}  ${datum}\n")
    elseif(neueste_version STREQUAL "" OR zeile STREQUAL "")
        # The introduction before the first section is for readers of the file only.
    elseif(zeile MATCHES "^- (.+)$")
        string(APPEND changelog "  * ${CMAKE_MATCH_1}\n")
    elseif(zeile MATCHES "^  ([^ ].*)$")
        string(APPEND changelog "    ${CMAKE_MATCH_1}\n")
    else()
        message(FATAL_ERROR "${EINGABE}:${nummer}: erwartet \"- Punkt\" oder eine um zwei "
                            "Leerzeichen eingerückte Folgezeile: ${zeile}")
    endif()
endforeach()

if(NOT neueste_version STREQUAL VERSION)
    message(FATAL_ERROR "${EINGABE}: der neueste Abschnitt gilt Version \"${neueste_version}\", "
                        "das Projekt hat Version ${VERSION}")
endif()
string(APPEND changelog "${trailer}")
file(WRITE "${AUSGABE}" "${changelog}")
