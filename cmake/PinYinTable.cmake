# The pinyin map behind the homophone pass: written into the build tree by
# scripts/gen-pinyin-table from the Unihan readings of Debian's unicode-data package (which
# scripts/setup installs, with python3), and compiled into the library.
#
#   cfgtables_generate_pinyin_table(<target>)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(cfgtables_generate_pinyin_table target)
  set(script ${PROJECT_SOURCE_DIR}/scripts/gen-pinyin-table)
  set(readings)
  foreach(part Readings DictionaryLikeData Variants)
    set(file /usr/share/unicode/Unihan_${part}.txt.bz2)  # where the script reads them
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${file} is missing: scripts/setup installs Debian's unicode-data")
    endif()
    list(APPEND readings ${file})
  endforeach()
  set(out ${PROJECT_BINARY_DIR}/generated/PinYinTable.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
    COMMAND Python3::Interpreter ${script} ${out}
    DEPENDS ${script} ${readings}
    COMMENT "Writing the pinyin table from the Unihan readings"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
