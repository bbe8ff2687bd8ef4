# The target `program` builds all that a program folder needs, and `cmake --install` lays the folder out.

add_custom_target(program)
add_dependencies(program kiv kiv-game shipped)

install(CODE "
    set(shipped [[${KIV_SHIPPED}]])
    set(editor [[$<TARGET_FILE:kiv>]])
    set(workbench [[$<TARGET_FILE:kiv-workbench>]])
    set(game [[$<TARGET_FILE:kiv-game>]])
    include([[${CMAKE_CURRENT_LIST_DIR}/ProgramFolder.cmake]])"
    ALL_COMPONENTS)
