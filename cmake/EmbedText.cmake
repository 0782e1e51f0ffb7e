# Turns every data/<Name>.txt into a generated source that defines
#   std::string_view cfg::embedded::<Name>();
# so that a deployment replaces a list as a whole without touching code.
function(cfgtables_embed_texts target dir)
  file(GLOB texts CONFIGURE_DEPENDS ${dir}/*.txt)
  set(outdir ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  foreach(text IN LISTS texts)
    get_filename_component(name ${text} NAME_WE)
    set(out ${outdir}/${name}.cpp)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${text} -DOUT=${out} -DNAME=${name}
              -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedOne.cmake
      DEPENDS ${text} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedOne.cmake
      VERBATIM)
    target_sources(${target} PRIVATE ${out})
  endforeach()
endfunction()
