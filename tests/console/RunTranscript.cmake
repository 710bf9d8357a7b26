# Plays scripts/NAME.txt (and, for a restart, scripts/NAME.2.txt on the same save folder) with the
# runner and compares what it printed with scripts/NAME.expected. With MODE=line the file is fed to
# the runner's standard input in place of being named with --script. A folder scripts/NAME.save
# is the save the script starts from.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/save)
# A script may start from a save of its own: the files of scripts/NAME.save.
if(IS_DIRECTORY ${SCRIPTS}/${NAME}.save)
  file(COPY ${SCRIPTS}/${NAME}.save/ DESTINATION ${WORK}/save)
endif()
set(transcript "")
foreach(part IN ITEMS "" ".2")
  set(script ${SCRIPTS}/${NAME}${part}.txt)
  if(NOT EXISTS ${script})
    continue()
  endif()
  if(MODE STREQUAL "line")
    set(play --line INPUT_FILE ${script})
  else()
    set(play --script ${script})
  endif()
  # SET: one more setting of the test, KEY=VALUE; SET2: one more for the second run alone, given
  # after SET so that it wins for the same key (a clock moved on between the two runs).
  set(extra "")
  if(SET)
    set(extra --set ${SET})
  endif()
  if(SET2 AND part STREQUAL ".2")
    list(APPEND extra --set ${SET2})
  endif()
  execute_process(
    COMMAND ${GAME} --data ${DATA} --set PersistentDataPath=${WORK}/save --set TIME_SERVER_URL=127.0.0.1
            --set TIME_SERVER_URL2=127.0.0.1 --set TIME_SERVER_PORT=9 ${extra} ${play}
    WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  string(APPEND transcript "## ${NAME}${part}.txt exit ${rc}\n${out}")
endforeach()
# A screen the script wrote with `shot` is part of the transcript.
if(EXISTS ${WORK}/shot.txt)
  file(READ ${WORK}/shot.txt shot)
  string(APPEND transcript "## shot.txt\n${shot}")
endif()
file(WRITE ${WORK}/transcript.txt "${transcript}")
file(READ ${SCRIPTS}/${NAME}.expected expected)
if(NOT transcript STREQUAL expected)
  execute_process(COMMAND diff -u ${SCRIPTS}/${NAME}.expected ${WORK}/transcript.txt)
  message(FATAL_ERROR "the transcript of ${NAME} differs from ${SCRIPTS}/${NAME}.expected")
endif()
