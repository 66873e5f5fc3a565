# Runs playtest scripts one after another on one fresh data folder, as successive launches of the game on one device.
#   PLAYTEST  the tool           SCRIPTS  the scripts, separated by ;
#   DATA      the data folder    SAVE     a folder of prepared files to start from, or empty
#   SCENE     a scene to open, or empty
#   TWICE     when set, plays it all twice from the same start and fails unless both print the same
#   SETTINGS  build settings for every launch, NAME=VALUE, separated by ;
#   EXPECT    a pattern that what the scripts print must match, or empty
set(scene)
if(SCENE)
    set(scene --scene ${SCENE})
endif()
set(settings)
foreach(setting IN LISTS SETTINGS)
    list(APPEND settings --setting ${setting})
endforeach()

function(play_all output)
    file(REMOVE_RECURSE ${DATA})
    file(MAKE_DIRECTORY ${DATA})
    if(SAVE)
        file(GLOB prepared ${SAVE}/*)
        file(COPY ${prepared} DESTINATION ${DATA})
    endif()
    set(printed)
    foreach(script IN LISTS SCRIPTS)
        execute_process(COMMAND ${PLAYTEST} --data-dir ${DATA} ${scene} ${settings} ${script} RESULT_VARIABLE result
                        OUTPUT_VARIABLE out)
        message("${out}")
        string(APPEND printed "${out}")
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "${script} failed")
        endif()
    endforeach()
    set(${output} "${printed}" PARENT_SCOPE)
endfunction()

play_all(first)
if(EXPECT AND NOT first MATCHES "${EXPECT}")
    message(FATAL_ERROR "nothing printed matches ${EXPECT}")
endif()
if(TWICE)
    play_all(second)
    if(NOT first STREQUAL second)
        message(FATAL_ERROR "the second run printed something else")
    endif()
endif()
