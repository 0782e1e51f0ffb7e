include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS cfgtables EXPORT cfgtablesTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY src/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/cfgtables
  FILES_MATCHING PATTERN "*.hpp")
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
