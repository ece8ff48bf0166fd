include_guard(GLOBAL)
# The shell's parts that stand on their own: messages, settings file and dialog, update check, loading
# overlay. Included from app/CMakeLists.txt; paths are relative to this file.
add_library(telvaro_app_parts STATIC)
target_sources(telvaro_app_parts PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/App.Messages.h ${CMAKE_CURRENT_LIST_DIR}/App.Messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/App.Settings.h ${CMAKE_CURRENT_LIST_DIR}/App.Settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/App.Translation.h ${CMAKE_CURRENT_LIST_DIR}/App.Translation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/App.WindowGeometry.h ${CMAKE_CURRENT_LIST_DIR}/App.WindowGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/App.UpdateCheck.h ${CMAKE_CURRENT_LIST_DIR}/App.UpdateCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ufrmConfig.h ${CMAKE_CURRENT_LIST_DIR}/ufrmConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zelk.ksTypes.h ${CMAKE_CURRENT_LIST_DIR}/zelk.ksTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zelk.ksLoadingIndicator.h ${CMAKE_CURRENT_LIST_DIR}/zelk.ksLoadingIndicator.cpp)
target_include_directories(telvaro_app_parts PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(telvaro_app_parts PRIVATE
  TELVARO_UPDATE_URL="${TELVARO_UPDATE_URL}"
  TELVARO_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  TELVARO_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  TELVARO_VERSION_PATCH=${PROJECT_VERSION_PATCH})
target_link_libraries(telvaro_app_parts
  PUBLIC Qt6::Widgets Qt6::SerialPort Qt6::Network
  PRIVATE telvaro_warnings)
