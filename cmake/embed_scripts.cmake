# Writes HEADER with one text constant for each file of SCRIPTS. Run by quillbay_page_scripts().

set(prelude "")
if(PRELUDE)
    file(READ ${PRELUDE} prelude)
endif()

set(text "// Generated from the site's page scripts.\n#pragma once\n\n#include <string_view>\n\n")
string(APPEND text "namespace quillbay::${SITE}::scripts {\n")
foreach(file IN LISTS SCRIPTS)
    cmake_path(GET file STEM name)
    string(TOUPPER ${name} name)
    file(READ ${file} script)
    string(REGEX REPLACE "[; \r\n]+$" "" script "${script}")
    string(APPEND text "\ninline constexpr std::string_view ${name} = R\"js((...args) => {\n"
                       "${prelude}\nreturn (\n${script}\n)(...args);\n})js\";\n")
endforeach()
string(APPEND text "\n}\n")
file(WRITE ${HEADER} "${text}")
