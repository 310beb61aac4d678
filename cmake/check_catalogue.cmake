# Whether a catalogue is complete for its sources: lupdate, run on a copy, finds no text that the
# catalogue leaves unfinished and no message whose text the sources lost.
#   cmake -DLUPDATE=... -DCATALOGUE=x_de.ts -DSOURCES=list -DWORK=folder -DOPTIONS=... -P this
get_filename_component(name ${CATALOGUE} NAME)
file(MAKE_DIRECTORY ${WORK})
set(copy ${WORK}/${name})
file(COPY_FILE ${CATALOGUE} ${copy})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES} -ts ${copy}
                RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "lupdate failed on ${name}:\n${errors}")
endif()
file(READ ${copy} text)
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*(<comment>[^<]*</comment>[ \t\r\n]*)?<translation type=\"(unfinished|vanished|obsolete)\""
       open "${text}")
if(open)
  set(report "")
  foreach(message ${open})
    string(REGEX REPLACE "<source>([^<]*)</source>.*type=\"([a-z]+)\"" "  \\2: \\1" line "${message}")
    string(APPEND report "${line}\n")
  endforeach()
  list(LENGTH open count)
  message(FATAL_ERROR "${name}: ${count} message(s) to look at (cmake --build BUILD --target "
                      "update_translations, then translate them in Qt Linguist):\n${report}")
endif()
message(STATUS "${name}: every message of the sources is translated")
