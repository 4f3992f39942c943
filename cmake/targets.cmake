set(QUILLBAY_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

if(WIN32)
    set(QUILLBAY_SYSTEM win32)
else()
    set(QUILLBAY_SYSTEM posix)
endif()

# Everything that must be generated before clang-tidy can read the sources.
add_custom_target(generated_sources)

# quillbay_library(<name> SOURCES <file>... [PUBLIC <library>...] [PRIVATE <library>...])
#
# The library quillbay::<name> of one folder of app/.
function(quillbay_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PUBLIC;PRIVATE")
    add_library(quillbay_${name} STATIC ${arg_SOURCES})
    add_library(quillbay::${name} ALIAS quillbay_${name})
    target_include_directories(quillbay_${name} PUBLIC ${PROJECT_SOURCE_DIR}/app ${QUILLBAY_GENERATED_DIR})
    target_link_libraries(quillbay_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# quillbay_page_scripts(<site> [PRELUDE <file>] SCRIPTS <file>...)
#
# Generates "scraper/<site>/scripts.h", in which scripts/read_card.js is quillbay::<site>::scripts::READ_CARD.
# Each script is one function expression. The prelude holds declarations that every script of the site may use.
function(quillbay_page_scripts site)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRELUDE" "SCRIPTS")
    set(header ${QUILLBAY_GENERATED_DIR}/scraper/${site}/scripts.h)
    set(generator ${PROJECT_SOURCE_DIR}/cmake/embed_scripts.cmake)
    add_custom_command(
        OUTPUT ${header}
        COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DPRELUDE=${arg_PRELUDE} "-DSCRIPTS=${arg_SCRIPTS}" -DHEADER=${header}
                -P ${generator}
        DEPENDS ${generator} ${arg_PRELUDE} ${arg_SCRIPTS}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        VERBATIM)
    add_custom_target(${site}_scripts DEPENDS ${header})
    add_dependencies(quillbay_${site} ${site}_scripts)
    add_dependencies(generated_sources ${site}_scripts)
endfunction()
