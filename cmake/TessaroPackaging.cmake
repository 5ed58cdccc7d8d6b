# Debian package of the installed program: cpack -G DEB in the build folder gives
# tessaro_<version>_<arch>.deb. Library dependencies come from dpkg-shlibdeps; the Qt plugins
# loaded at run time (window system, SVG pictures) and the window font are named explicitly.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rettungssport Punkteberechnung")
set(CPACK_PACKAGE_DESCRIPTION
    "Berechnet die Punkte für Leistungen im Rettungssport nach den Regelwerken und
Wertungstabellen der DLRG von 1988 bis 2014, mit Fenster (tessaro) und Befehlszeile.")
set(CPACK_PACKAGE_CONTACT "Tessaro-Projekt")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-qpa-plugins, fonts-liberation")
include(CPack)
