# cmake -DHELP2MAN=... -DGZIP=... -DPROGRAM=path -DSUMMARY=text -DHELP_OPTION=--help
#       [-DINCLUDE=file.h2m] -DOUTPUT=man/NAME.1 -P KelpManPage.cmake
#
# The manual page of a program, made by help2man from the program's own --help and --version,
# then compressed for installation (OUTPUT.gz). A program whose help changes gets a new page
# with the next build, so the two cannot differ.

set(arguments --no-info --section=1 "--name=${SUMMARY}" "--help-option=${HELP_OPTION}"
    --version-option=--version "--output=${OUTPUT}")
if(INCLUDE)
    list(APPEND arguments "--include=${INCLUDE}")
endif()
execute_process(COMMAND ${HELP2MAN} ${arguments} ${PROGRAM}
    RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "help2man ${PROGRAM} failed (${status}): ${errors}")
endif()
execute_process(COMMAND ${GZIP} -9 -n -f -k ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${OUTPUT} failed (${status})")
endif()
