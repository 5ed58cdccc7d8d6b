# The web build compiles with Emscripten, which brings its own C and C++ library, so the host's
# /usr/include must stay out of the include path: it would put glibc's headers first. The
# header-only libraries come in through a folder that holds nothing but links to them.
if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "TESSARO_WITH_WEB baut mit Emscripten: cmake --preset web")
endif()

set(tessaro_kopfdateien ${CMAKE_BINARY_DIR}/kopfdateien)
file(MAKE_DIRECTORY ${tessaro_kopfdateien})
foreach(kopf boost/version.hpp nlohmann/json.hpp)
    cmake_path(GET kopf PARENT_PATH ordner)
    string(MAKE_C_IDENTIFIER "TESSARO_KOPF_${ordner}" variable)
    find_path(${variable} ${kopf} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(CREATE_LINK ${${variable}}/${ordner} ${tessaro_kopfdateien}/${ordner} SYMBOLIC)
endforeach()

add_library(Boost::headers INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(Boost::headers SYSTEM INTERFACE ${tessaro_kopfdateien})
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${tessaro_kopfdateien})

# Tools that must run on the build machine come from a build for it (the default preset); an
# Emscripten build would run its own through Node. The page's table is that build's table file.
set(TESSARO_TABELLE_ERZEUGEN "" CACHE FILEPATH
    "tessaro_tabelle_erzeugen built for the build machine")
set(TESSARO_MEHRKAMPF_ERZEUGEN "" CACHE FILEPATH
    "tessaro_mehrkampf_erzeugen built for the build machine")
set(TESSARO_NORMALFORM_ERZEUGEN "" CACHE FILEPATH
    "tessaro_normalform_erzeugen built for the build machine (Unicode tables from utf8proc)")
set(TESSARO_RSPUNKTE_NATIV "" CACHE FILEPATH "rspunkte built for the build machine")
set(TESSARO_SVG_PNG "" CACHE FILEPATH "tessaro_svg_png built for the build machine (page icons)")
set(TESSARO_WEB_TABELLE "" CACHE FILEPATH
    "Table file (.cds) for the page: the table file of the default build")
foreach(werkzeug TESSARO_TABELLE_ERZEUGEN TESSARO_MEHRKAMPF_ERZEUGEN TESSARO_NORMALFORM_ERZEUGEN
                 TESSARO_RSPUNKTE_NATIV TESSARO_SVG_PNG TESSARO_WEB_TABELLE)
    if(NOT EXISTS "${${werkzeug}}")
        message(FATAL_ERROR "${werkzeug} (${${werkzeug}}) fehlt: zuerst das Preset default bauen "
                            "(cmake --preset default && cmake --build --preset default).")
    endif()
endforeach()
