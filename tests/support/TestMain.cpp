// Test entry point of a rules test: a QCoreApplication (no widgets), or a
// QGuiApplication for a test that paints (ZK_TEST_GUI: report pages, PDF),
// then every GoogleTest test of the binary; or, when run again by a test as
// "--desk <name> ...", that desk alone (see Desks.h).
#include "support/Desks.h"
#include "support/PastaUsuarioTeste.h"

#ifdef ZK_TEST_GUI
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    zktest::isolaPastaDoUsuario();
    TestApplication app(argc, argv);
    int codigo = 0;
    if (zktest::runDeskIfAsked(argc, argv, &codigo))
        return codigo;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
