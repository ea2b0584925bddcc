# Private files of the user: the per-user folder, the temporary folder, the
# settings and log files, and the single-instance socket.
zk_test(test_core_private_files SCREENS
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/screens/PastasPrivadasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../platform/os/InstanciaUnicaTest.cpp
    DEPENDS zk_shell
    DATABASE)
