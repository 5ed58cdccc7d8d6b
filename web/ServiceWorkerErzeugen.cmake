# cmake -DVORLAGE=sw.js.in -DORDNER=seite -DDATEIEN="a;b" -P ServiceWorkerErzeugen.cmake
# Writes ORDNER/sw.js from the template: @DATEIEN@ becomes the list of files to keep offline,
# @VERSION@ a hash over their content. index.html is kept under the folder's own address, which
# is where the browser asks for it; a second entry would download it a second time.
set(inhalt "")
set(liste "")
foreach(datei ${DATEIEN})
    file(SHA256 ${ORDNER}/${datei} pruefsumme)
    string(APPEND inhalt "${datei}:${pruefsumme}\n")
    if(datei STREQUAL "index.html")
        string(APPEND liste "  './',\n")
    else()
        string(APPEND liste "  './${datei}',\n")
    endif()
endforeach()
string(SHA256 VERSION "${inhalt}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
set(DATEIEN "${liste}")
configure_file(${VORLAGE} ${ORDNER}/sw.js @ONLY)
