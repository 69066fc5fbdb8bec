# `cmake --install` puts the engine layer and KorvelUtils under a prefix as one package, KorvelUtils:
# static libraries, headers under include/KorvelUtils (engine/... and korvelutils/..., as they are
# included inside this tree), a CMake package with version and targets, and a pkg-config file.
# The game, its content and the programs stay in the tree.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(korvel_include ${CMAKE_INSTALL_INCLUDEDIR}/KorvelUtils)
set(korvel_cmake ${CMAKE_INSTALL_LIBDIR}/cmake/KorvelUtils)

# A plain libengine.a would clash in a shared lib folder.
set_target_properties(engine PROPERTIES OUTPUT_NAME korvel_engine EXPORT_NAME engine)
set_target_properties(korvelutils PROPERTIES EXPORT_NAME korvelutils)
foreach(layer engine korvelutils)
  target_include_directories(${layer} PUBLIC $<INSTALL_INTERFACE:${korvel_include}>)
  target_compile_features(${layer} PUBLIC cxx_std_20)  # the headers are C++20
  add_library(KorvelUtils::${layer} ALIAS ${layer})
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/${layer}/ DESTINATION ${korvel_include}/${layer}
          FILES_MATCHING PATTERN "*.hpp")
endforeach()

install(TARGETS engine korvelutils EXPORT KorvelUtilsTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT KorvelUtilsTargets NAMESPACE KorvelUtils:: DESTINATION ${korvel_cmake})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KorvelUtilsConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/KorvelUtilsConfig.cmake INSTALL_DESTINATION ${korvel_cmake})
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${CMAKE_BINARY_DIR}/KorvelUtilsConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/KorvelUtilsConfig.cmake ${CMAKE_BINARY_DIR}/KorvelUtilsConfigVersion.cmake
        DESTINATION ${korvel_cmake})

# The .pc file finds the prefix from its own place, so the installed tree can be moved.
file(RELATIVE_PATH pc_to_prefix /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/korvelutils.pc.in ${CMAKE_BINARY_DIR}/korvelutils.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/korvelutils.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
