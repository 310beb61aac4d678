# The rooms' include rules stop the configuration and, once configured, the build: a copy of the
# source tree configures; a sideways include added to one of its files afterwards stops its build,
# and a file planted in a subfolder of a room stops a fresh configuration, each naming the file
# and the arrow.
#
# cmake -DLUMETRA_SOURCE_DIR=DIR -DWORK_DIR=DIR -P rooms_build_test.cmake

cmake_policy(VERSION 3.25)
set(tree ${WORK_DIR}/tree)
file(REMOVE_RECURSE ${WORK_DIR})
file(COPY ${LUMETRA_SOURCE_DIR}/ DESTINATION ${tree}
     PATTERN .git EXCLUDE PATTERN build EXCLUDE PATTERN docs EXCLUDE)

function(expect_refusal what file code output)
  set(expected "${file} includes \"workspace/generic.h\": the arrow lessons/demos -> workspace ")
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
  string(FIND "${output}" "${expected}" at)
  if(code EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "The ${what} did not stop naming ${file}:\n${output}")
  endif()
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${tree}/build -DBUILD_TESTING=OFF
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The copy of the source tree does not configure:\n${out}${err}")
endif()

# An edit adds no file, so only the check before the build can see it.
file(APPEND ${tree}/lessons/demos/t_nd2.cpp "#include \"workspace/generic.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${tree}/build --target lumetra_rooms_check
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
expect_refusal(build lessons/demos/t_nd2.cpp ${code} "${out}${err}")

file(COPY ${LUMETRA_SOURCE_DIR}/lessons/demos/t_nd2.cpp DESTINATION ${tree}/lessons/demos)
file(WRITE ${tree}/lessons/demos/deep/planted.cpp "#include \"workspace/generic.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${tree}/fresh -DBUILD_TESTING=OFF
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
expect_refusal(configuration lessons/demos/deep/planted.cpp ${code} "${out}${err}")
file(REMOVE_RECURSE ${WORK_DIR})
