# Runs playtest scripts one after another on one fresh data folder, as successive launches of the game on one device.
#   PLAYTEST  the tool           SCRIPTS  the scripts, separated by ;
#   DATA      the data folder    SAVE     a folder of prepared files to start from, or empty
#   SCENE     a scene to open, or empty
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
if(SAVE)
    file(GLOB prepared ${SAVE}/*)
    file(COPY ${prepared} DESTINATION ${DATA})
endif()
set(scene)
if(SCENE)
    set(scene --scene ${SCENE})
endif()
foreach(script IN LISTS SCRIPTS)
    execute_process(COMMAND ${PLAYTEST} --data-dir ${DATA} ${scene} ${script} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${script} failed")
    endif()
endforeach()
