// The health-plan patients' register driven offscreen: a new patient only
// from an empty list, its save audited and handed to the attendances, and
// the delete refused without the elimination right.
#include "contracts/screens/PacienteCad.h"
#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// The opener registered in place of the attendances lets a save run through to the end without the
// real screen, and `atendido` shows which patient was handed over.
class PacienteCadTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        // The attendances stand in: they note the patient and close.
        Telas::registra(Chaves::ConveniosMovimento, [this](QWidget* pai, const int& id) -> QWidget* {
            atendido = id;
            auto* d = new QDialog(pai);
            // Closes the dialog as soon as its event loop runs, so the save that opened it can go
            // on.
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        });
    }
    // A query with no row or a null reads as 0, which is why the new id is checked to be above
    // zero.
    int valor(const QString& sql) { return Sql::value(db(), sql).toInt(); }
    // Stays 0 until the attendances are opened.
    int atendido = 0;
};

} // namespace

TEST_F(PacienteCadTela, NovoPacienteAuditadoEAtendido)
{
    TfrmPacienteCad t(*dm);
    t.show();
    EXPECT_TRUE(acha<QPushButton>(t, "bbInclui")->isEnabled());
    clica(t, "bbInclui");
    // Saving without a name is refused and the edit goes on, so the fields below are typed into
    // the same new record.
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Nome do paciente não informado")));
    digita(t, "dbeNome", QStringLiteral("joana prado"));
    digita(t, "dbeMae", QStringLiteral("rita"));
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando()) << dialogos->textos().join(u'|').toStdString();
    // The table holds this one patient, so the highest id is the new one and the folder number can
    // be read without a filter. Nobody typed that number: it takes the patient's id.
    const int id = valor(QStringLiteral("SELECT MAX(ID_PACIENTE) FROM CONVENIOS_PACIENTE"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(atendido, id);
    EXPECT_EQ(valor(QStringLiteral("SELECT NR_PASTA FROM CONVENIOS_PACIENTE")), id);
    // Exactly one audit row must carry the new id, so a save that logs twice fails as well as one
    // that does not log.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OPERADORES_ACESSO WHERE ID_MODULO = 100 AND "
                                   "ID_TIPO_ACESSO = 1 AND DADOS_ID_PACIENTE = ")
                  + QString::number(id)),
        1);
    // Back from the attendances the search starts over, empty.
    EXPECT_EQ(t.lista().rowCount(), 0);

    // Found by a search, the patient is altered or deleted, not added again.
    zktest::procuraComEnter(acha<QLineEdit>(t, "mePesquisa"), QStringLiteral("JOANA"));
    ASSERT_EQ(t.lista().rowCount(), 1);
    EXPECT_FALSE(acha<QPushButton>(t, "bbInclui")->isEnabled());
    EXPECT_TRUE(acha<QPushButton>(t, "bbAltera")->isEnabled());
    // The delete acts on the selected row, so the patient found is selected first.
    t.grade()->selectRow(0);
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Acesso Negado. Rotina não autorizada.")));
    // The refused delete must leave the patient in place.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONVENIOS_PACIENTE")), 1);

    // The right is granted with the screen still open, and the same button now deletes: the right
    // is checked at the click, not once at opening.
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.Verif_Convenio_Elimina = true; });
    // The earlier refusal is dropped, so the question found below belongs to the second click.
    dialogos->mostrados.clear();
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Confirma Eliminação de Registro?\nIsto implicará na eliminação de "
                                                 "toda a movimentação do \npaciente em referência: convenios, etc.")))
        << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONVENIOS_PACIENTE")), 0);
    // The refused attempt left no such audit row: the total is one after both clicks.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OPERADORES_ACESSO WHERE ID_TIPO_ACESSO = 3")), 1);
}
