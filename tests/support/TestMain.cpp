// Test entry point of a rules test: a QCoreApplication (no widgets), then
// every GoogleTest test of the binary; or, when run again by a test as
// "--desk <name> ...", that desk alone (see Desks.h).
#include "support/Desks.h"
#include "support/PastaUsuarioTeste.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    zktest::isolaPastaDoUsuario();
    QCoreApplication app(argc, argv);
    int codigo = 0;
    if (zktest::runDeskIfAsked(argc, argv, &codigo))
        return codigo;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
