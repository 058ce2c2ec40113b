# The target `resources` fills share/vorlan. What is written by hand is copied; the bakers add themselves to it.

set(copies)
file(GLOB_RECURSE written CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources
     ${PROJECT_SOURCE_DIR}/resources/data/* ${PROJECT_SOURCE_DIR}/resources/languages/*)
foreach(file ${written})
    add_custom_command(OUTPUT ${VORLAN_SHARE_DIR}/${file}
                       COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/${file} ${VORLAN_SHARE_DIR}/${file}
                       DEPENDS ${PROJECT_SOURCE_DIR}/resources/${file}
                       COMMENT "Copying ${file}")
    list(APPEND copies ${VORLAN_SHARE_DIR}/${file})
endforeach()
add_custom_target(resources ALL DEPENDS ${copies})

file(MAKE_DIRECTORY ${VORLAN_SHARE_DIR})
if(VORLAN_BAKED_DIR)
    foreach(folder images audio icons)
        file(CREATE_LINK ${VORLAN_BAKED_DIR}/${folder} ${VORLAN_SHARE_DIR}/${folder} SYMBOLIC)
    endforeach()
endif()
