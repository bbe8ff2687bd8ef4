# Runs at install time. Lays out the content of `shipped` and the programs `editor`, `workbench` and `game`.
#
# A new folder gets everything. In a used one, designs, projects and their pictures are the user's: what is
# there stays as it is, and what is gone stays gone.

cmake_policy(VERSION 3.25)

get_filename_component(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
# Lies in the folder until its first installation is complete.
set(incomplete "${folder}/.kiv-installing")

set(templates "^Project/(默认工程|KIV程序)$")
set(designs "^DB$|^(DB|Project|test/www/(img|js))/|\\.sqlite$|^img/(main|item|skill|equip|status|save)\\.jpg$")
set(help "^KIV可视化编辑器帮助文档")

# Copies a file or folder so that `path` is whole or absent, wherever the installation stops.
function(put source path)
    get_filename_component(parent "${folder}/${path}" DIRECTORY)
    set(beside "${parent}/.kiv-unfinished")
    file(MAKE_DIRECTORY "${parent}")
    file(REMOVE_RECURSE "${beside}")
    if(IS_DIRECTORY "${source}")
        file(COPY "${source}/" DESTINATION "${beside}")
    else()
        file(COPY_FILE "${source}" "${beside}")
    endif()
    file(RENAME "${beside}" "${folder}/${path}")
endfunction()

function(put_content)
    file(GLOB_RECURSE paths LIST_DIRECTORIES true RELATIVE "${shipped}" "${shipped}/*")
    foreach(path IN LISTS paths)
        if(EXISTS "${folder}/${path}" AND (IS_DIRECTORY "${shipped}/${path}" OR NOT path MATCHES "${help}"))
            continue()
        elseif(path MATCHES "${templates}")
            put("${shipped}/${path}" "${path}")
        elseif(path MATCHES "${designs}" AND NOT EXISTS "${incomplete}")
            continue()
        elseif(IS_DIRECTORY "${shipped}/${path}")
            file(MAKE_DIRECTORY "${folder}/${path}")
        else()
            put("${shipped}/${path}" "${path}")
        endif()
    endforeach()
endfunction()

function(put_programs)
    get_filename_component(name "${editor}" NAME)
    put("${editor}" "${name}")

    get_filename_component(name "${workbench}" NAME)
    if(CMAKE_INSTALL_COMPONENT STREQUAL "workbench" OR (EXISTS "${folder}/${name}" AND EXISTS "${workbench}"))
        put("${workbench}" "${name}")
    endif()

    # The user may have put the real game in the place of our stand-in.
    set(replaceable TRUE)
    if(EXISTS "${folder}/test/game.exe")
        file(STRINGS "${folder}/test/game.exe" replaceable REGEX "kiv-stand-in-game" LIMIT_COUNT 1)
    endif()
    if(replaceable)
        put("${game}" test/game.exe)
    endif()
endfunction()

if(NOT EXISTS "${shipped}/DB/db.sqlite" OR NOT EXISTS "${editor}" OR NOT EXISTS "${game}")
    message(FATAL_ERROR "Nothing to install: build the target `program` first.")
endif()

message(STATUS "Installing into ${folder}")
if(NOT EXISTS "${folder}/DB" AND NOT EXISTS "${folder}/Project" AND NOT EXISTS "${folder}/data/kiv_project.sqlite")
    file(WRITE "${incomplete}" "")
endif()
put_content()
file(REMOVE "${incomplete}")
# The programs come last, so that nobody works in a folder that is still incomplete.
put_programs()
