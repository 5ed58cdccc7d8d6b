# cmake -DVORLAGE=sw.js.in -DORDNER=seite -DDATEIEN="a;b" -P ServiceWorkerErzeugen.cmake
# Writes ORDNER/sw.js from the template: @DATEIEN@ becomes the list of files to keep offline,
# @VERSION@ a hash over their content.
set(inhalt "")
set(liste "")
foreach(datei ${DATEIEN})
    file(SHA256 ${ORDNER}/${datei} pruefsumme)
    string(APPEND inhalt "${datei}:${pruefsumme}\n")
    string(APPEND liste "  './${datei}',\n")
endforeach()
string(SHA256 VERSION "${inhalt}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
set(DATEIEN "${liste}")
configure_file(${VORLAGE} ${ORDNER}/sw.js @ONLY)
