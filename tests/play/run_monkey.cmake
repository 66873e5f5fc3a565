# Plays random taps from the boot for so many seconds, then lets autoplay win more missions from wherever they left
# the game: a paused battle, an open dialog, the shop, the settings or a card deal.
#   PLAYTEST  the tool     SEED     the seed of the tool's and the game's random streams
#   SECONDS   of monkey    MORE     missions that autoplay must complete after it
#   DATA      the data folder, emptied first
# Fails on a failed command or a logged exception (the tool exits non-zero), or on a sanitizer report.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
set(script ${DATA}/../monkey_${SEED}.txt)
file(WRITE ${script} "wait 2\nmonkey ${SECONDS}\nstate\nautoplay +${MORE}\nstate\n")
execute_process(COMMAND ${PLAYTEST} --data-dir ${DATA} --seed ${SEED} ${script} RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE log)
message("${out}")
# The sanitizers report on standard error and may carry on after a report, so their words are looked for as well.
string(REGEX MATCH "[A-Za-z]+Sanitizer|runtime error:" report "${log}")
if(report OR NOT result EQUAL 0)
    string(LENGTH "${log}" length)
    math(EXPR from "${length} - 6000")
    if(from LESS 0)
        set(from 0)
    endif()
    string(SUBSTRING "${log}" ${from} -1 tail)
    message("${tail}")
    message(FATAL_ERROR "seed ${SEED} failed (exit ${result}${report})")
endif()
