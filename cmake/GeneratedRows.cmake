# Rows that follow a rule are made before the program runs: by the compiler where it can, and
# otherwise by a small program that the build compiles and runs, writing the rows as a C++ source
# of constant data into the build tree, which the library then compiles. Its output follows its
# sources, so nothing generated is checked in.
#
#   cfgtables_generator_objects(<sources...>)
#
# makes the object library cfgtables_generator_objects of the library sources (paths from the
# project root) that the generators run, compiled as the library's own sources are: the library
# takes its objects, and every generator links them.
#
#   cfgtables_generate_rows(<target> NAME <name> OUTPUT <file.cpp> SOURCES <sources...>)
#
# builds the program cfgtables_gen_<name> from SOURCES (its own, paths from the project root)
# and those objects, and adds OUTPUT (in <build>/generated/) to <target>. A cross build runs it
# through CMAKE_CROSSCOMPILING_EMULATOR.
set(CFGTABLES_OBJECT_PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)

function(cfgtables_generator_objects)
  set(name cfgtables_generator_objects)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  add_library(${name} OBJECT ${sources})
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_compile_options(${name} PRIVATE ${CFGTABLES_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES ${CFGTABLES_OBJECT_PROPERTIES})
endfunction()

# The generator `program`: its own `sources` (paths from the project root) and the generators'
# objects.
function(cfgtables_generator program)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  add_executable(${program} ${sources})
  target_compile_options(${program} PRIVATE ${CFGTABLES_WARNINGS})
  target_link_libraries(${program} PRIVATE cfgtables_generator_objects)
endfunction()

function(cfgtables_generate_rows target)
  cmake_parse_arguments(GEN "" "NAME;OUTPUT" "SOURCES" ${ARGN})
  set(program cfgtables_gen_${GEN_NAME})
  cfgtables_generator(${program} ${GEN_SOURCES})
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
