# Strict warnings for the project's own targets only; third-party headers come in as system includes.
# Warnings stop the build when Tessaro is built on its own; a project that embeds it gets them as
# plain warnings, since its compiler and flags are not ours to vouch for.
option(TESSARO_WERROR "Treat warnings in Tessaro's own code as errors" ${PROJECT_IS_TOP_LEVEL})

function(tessaro_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /utf-8 $<$<BOOL:${TESSARO_WERROR}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wnon-virtual-dtor -Woverloaded-virtual
            $<$<BOOL:${TESSARO_WERROR}>:-Werror>)
        # GCC 12 reports false -Wrestrict overlaps inside libstdc++'s string code at -O3.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-restrict)
        endif()
    endif()
endfunction()
