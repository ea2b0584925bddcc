// Test entry point of a screen test: a QApplication (offscreen) so widget code
// can run, then every GoogleTest test of the binary; or, when run again by a
// test as "--desk <name> ...", that desk alone (see Desks.h).
#include "support/Desks.h"
#include "support/PastaUsuarioTeste.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    zktest::isolaPastaDoUsuario();
    QApplication app(argc, argv);
    int codigo = 0;
    if (zktest::runDeskIfAsked(argc, argv, &codigo))
        return codigo;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
