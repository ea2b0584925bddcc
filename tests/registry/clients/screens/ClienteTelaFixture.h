#pragma once
// The client-company fixture (EmpresasTest) with what the client screen's
// tests do alike: open a client of the list for alteration.

#include "registry/clients/EmpresasFixture.h"

#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "registry/clients/screens/ClienteCad.h"

#include <QPushButton>
#include <QTabWidget>

namespace zktest {

class ClienteTelaTest : public EmpresasTest {
protected:
    // Opens the client `id` of the list for alteration, as the operator
    // would: its row, the data tab, "Altera".
    static void altera(TfrmClienteCad& tela, int id)
    {
        tela.lista().fetchAll();
        const int r = tela.lista().find(
            [&](int row) { return tela.lista().value(row, QStringLiteral("ID_CLIENTE")).toInt() == id; });
        ASSERT_GE(r, 0);
        tela.grade()->setCurrentRow(r);
        tela.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"))->setCurrentIndex(1);
        tela.findChild<QPushButton*>(QStringLiteral("bbAltera"))->click();
        ASSERT_TRUE(tela.editando());
        ASSERT_EQ(tela.registro().value(QStringLiteral("ID_CLIENTE")).toInt(), id);
    }
};

} // namespace zktest
