# norvane_bundle(<target> FOLDER <folder> VERSION <a.b.c.d> [SCRIPT <file>]
#                [UPDATE_PUBLIC_KEY <base64>] [ARTIFACT_HOST <host>] [TRUSTED_CERTIFICATE <pem>])
#
# Links the application as <folder>/Norvane.app. Bundles share every object file and differ only in what is given here;
# SCRIPT stands in for the interface script.
function(norvane_bundle target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;VERSION;SCRIPT;UPDATE_PUBLIC_KEY;ARTIFACT_HOST;TRUSTED_CERTIFICATE" "")
    set(sources ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set(contents ${arg_FOLDER}/Norvane.app/Contents)

    if(NOT arg_VERSION MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+)\\.([0-9]+)$")
        message(FATAL_ERROR "the version of ${target} is not four whole numbers: ${arg_VERSION}")
    endif()
    set(short_version ${CMAKE_MATCH_1})
    set(build_number ${CMAKE_MATCH_2})
    configure_file(${sources}/Info.plist.in ${contents}/Info.plist @ONLY)

    file(GLOB resources CONFIGURE_DEPENDS ${sources}/Resources/*)
    list(TRANSFORM resources REPLACE "^.*/" ${contents}/Resources/ OUTPUT_VARIABLE copied_resources)
    add_custom_command(
        OUTPUT ${copied_resources}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${contents}/Resources
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${sources}/Resources ${contents}/Resources
        DEPENDS ${resources}
        COMMENT "Copying the resources of ${target}"
        VERBATIM)

    add_executable(${target} ${copied_resources})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME Norvane RUNTIME_OUTPUT_DIRECTORY ${contents}/MacOS)
    target_link_libraries(${target} PRIVATE shell_main)
    norvane_script(${target} ${arg_SCRIPT})
    norvane_build_settings(${target}
        UPDATE_PUBLIC_KEY "${arg_UPDATE_PUBLIC_KEY}"
        ARTIFACT_HOST "${arg_ARTIFACT_HOST}"
        TRUSTED_CERTIFICATE "${arg_TRUSTED_CERTIFICATE}")
endfunction()
