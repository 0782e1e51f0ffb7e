include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS cfgtables EXPORT cfgtablesTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The public headers and what they include; the headers that only the library's own sources
# include stay out (scripts/check-install compiles every installed header on its own, which
# fails if a public header needs one of them).
set(CFGTABLES_INTERNAL_HEADERS
  client/PinYinTable.hpp
  platform/TextPatternProgram.hpp
  shared/EmbeddedLists.hpp
  shared/EquipShengXingData.hpp
  shared/MountEquipQiangHuaData.hpp)
set(internal_patterns)
foreach(header IN LISTS CFGTABLES_INTERNAL_HEADERS)
  list(APPEND internal_patterns PATTERN ${header} EXCLUDE)
endforeach()
install(DIRECTORY cfgtables/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/cfgtables
  FILES_MATCHING PATTERN "*.hpp" ${internal_patterns})
install(EXPORT cfgtablesTargets NAMESPACE cfgtables::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/cfgtables)

configure_package_config_file(cmake/cfgtablesConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/cfgtablesConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/cfgtables)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/cfgtablesConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/cfgtablesConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/cfgtablesConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/cfgtables)
