# Rows that follow a rule are made before the program runs: by the compiler where it can, and
# otherwise by a small program that the build compiles and runs, writing the rows as a C++ source
# of constant data into the build tree, which the library then compiles. Its output follows its
# sources, so nothing generated is checked in.
#
#   cfgtables_generate_rows(<target> NAME <name> OUTPUT <file.cpp> SOURCES <sources...>)
#
# builds the program cfgtables_gen_<name> from SOURCES (paths from the project root) and adds
# OUTPUT (in <build>/generated/) to <target>. A cross build runs it through
# CMAKE_CROSSCOMPILING_EMULATOR.
function(cfgtables_generate_rows target)
  cmake_parse_arguments(GEN "" "NAME;OUTPUT" "SOURCES" ${ARGN})
  set(program cfgtables_gen_${GEN_NAME})
  list(TRANSFORM GEN_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
  add_executable(${program} ${GEN_SOURCES})
  target_compile_features(${program} PRIVATE cxx_std_20)
  target_compile_options(${program} PRIVATE ${CFGTABLES_WARNINGS})
  target_include_directories(${program} PRIVATE ${PROJECT_SOURCE_DIR})
  set(out ${PROJECT_BINARY_DIR}/generated/${GEN_OUTPUT})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
    COMMAND ${program} ${out}
    DEPENDS ${program}
    COMMENT "Writing the rows of ${GEN_OUTPUT}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
