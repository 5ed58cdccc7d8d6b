# Debian package of the installed programs: cpack -G DEB in the build folder gives
# tessaro_<version>_<arch>.deb. Library dependencies come from dpkg-shlibdeps; the Qt plugins
# loaded at run time (window system, SVG pictures), the window font and the PDF font (DejaVu Sans
# Condensed, for Latin, Greek and Cyrillic names) are named explicitly.
# The version has no Debian revision, so it is a native package: its changelog is
# usr/share/doc/tessaro/changelog.gz, made from CHANGELOG.md (doc/CMakeLists.txt).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rettungssport Punkteberechnung")
# Debian shows the description on 80-column terminals: no line longer than 79 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Berechnet die Punkte für Leistungen im Rettungssport nach den Regelwerken
und Wertungstabellen der DLRG seit 1988. Das Fenster (tessaro) zeigt zu
Disziplin, Zeit und Strafpunkten sofort die Punkte für Frauen und Männer;
die Befehlszeile (rspunkte) wertet ganze Ergebnislisten und macht Ranglisten
daraus (auch als PDF), nennt Zielzeiten, druckt Punktetabellen und pflegt
die Disziplinentabelle. Beide lesen die Tabellendatei
/usr/lib/tessaro/tessaro.cds: Jugend (AK 12 bis AK 17/18), offene AK und
Masters (AK 25 bis AK 90, Mannschaften AK 100 bis AK 280+), bis 1999 ohne
Altersklassen.")
# The project has no mail address of its own, so the Maintainer field names the project alone;
# lintian reports that as malformed-contact, the one finding left on purpose. An entry of the
# changelog must end with an address: it gets one under .invalid, the top-level domain reserved
# never to exist (RFC 2606), so no mail can reach a stranger.
set(CPACK_PACKAGE_CONTACT "Tessaro-Projekt")
set(TESSARO_CHANGELOG_SIGNATUR "${CPACK_PACKAGE_CONTACT} <tessaro@tessaro.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-qpa-plugins, fonts-liberation, fonts-dejavu-extra")
include(CPack)

# The package checked the way a distribution checks it. cpack packs what the build installed, so
# the test needs a full build; the sanitizer build turns it off, its programs are no package.
option(TESSARO_PACKAGE_CHECK "Test the Debian package with lintian" ON)
if(BUILD_TESTING AND TESSARO_PACKAGE_CHECK AND NOT TESSARO_FUZZ)
    add_test(NAME debpaket.lintian
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/PaketPruefen.sh
                ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}/CPackConfig.cmake
                ${CMAKE_BINARY_DIR}/paketpruefung)
    set_tests_properties(debpaket.lintian PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
