# Every data/<Name>.txt becomes a generated source that defines, in cfg::embedded, the list's text
# `<Name>()` and its lines `<Name>Lines()` (cfgtables/shared/EmbeddedLists.hpp), and for the word
# lists named in WORD_LISTS also the prefilter `<Name>Prefilter()`: constant data, written by
# gen/TextListGen.cpp, so that a deployment replaces a list as a whole without touching code.
#
#   cfgtables_embed_texts(<target> <dir> WORD_LISTS <names...>)
function(cfgtables_embed_texts target dir)
  cmake_parse_arguments(EMBED "" "" "WORD_LISTS" ${ARGN})
  set(program cfgtables_gen_lists)
  cfgtables_generator(${program} gen/TextListGen.cpp)

  file(GLOB texts CONFIGURE_DEPENDS ${dir}/*.txt)
  set(outdir ${PROJECT_BINARY_DIR}/generated)
  foreach(text IN LISTS texts)
    get_filename_component(name ${text} NAME_WE)
    set(out ${outdir}/${name}.cpp)
    set(mode)
    if(name IN_LIST EMBED_WORD_LISTS)
      set(mode word-list)
    endif()
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
      COMMAND ${program} ${name} ${text} ${out} ${mode}
      DEPENDS ${program} ${text}
      COMMENT "Embedding data/${name}.txt"
      VERBATIM)
    target_sources(${target} PRIVATE ${out})
  endforeach()
endfunction()
