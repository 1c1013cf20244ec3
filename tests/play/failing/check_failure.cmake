# Runs a drive script that must fail and checks how it fails. The script's leading comments say so:
#   # fails with STATUS
#   # says: TEXT          (any number of lines; each TEXT must appear in the tool's error output)
# Called with -DDRIVE=<tool> -DCONTENT=<folder> -DSCRIPT=<file>.
file(STRINGS ${SCRIPT} header REGEX "^# (fails with|says:) ")
set(status "")
set(texts "")
foreach(line IN LISTS header)
    if(line MATCHES "^# fails with ([0-9]+)$")
        set(status ${CMAKE_MATCH_1})
    elseif(line MATCHES "^# says: (.+)$")
        list(APPEND texts "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(status STREQUAL "" OR texts STREQUAL "")
    message(FATAL_ERROR "${SCRIPT} needs a '# fails with STATUS' line and '# says: TEXT' lines")
endif()

execute_process(COMMAND ${DRIVE} --content ${CONTENT} ${SCRIPT}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL status)
    message(FATAL_ERROR "exit status ${result}, not ${status}; the errors:\n${errors}")
endif()
foreach(text IN LISTS texts)
    string(FIND "${errors}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the errors do not say \"${text}\":\n${errors}")
    endif()
endforeach()
