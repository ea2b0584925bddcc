/*
 * Finds a client's walk-in employees by company and name and hands one employee's code back to the
 * caller. The first show fills the company list, busca() reads the matches into m_achados and
 * paints them row by row, and confirma() turns the chosen row into a code and accepts the dialog.
 * The grid and m_achados must keep the same length and order, since the row number is the index
 * into the list.
 */
#include "contracts/screens/AvulsoSelEmpresa.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/grid/GrowingColumn.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace A = ClientesAvulsos;

TfrmAvulsoSelEmpresa::TfrmAvulsoSelEmpresa(TDMBase& dm, int idCliente, QWidget* parent)
    : Seletor(QStringLiteral("frmAvulsoSelEmpresa"), QStringLiteral("AVULSO - Busca empregados nas empresas"),
        QStringLiteral("Seleciona a empresa para a pesquisa"),
        { QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Código Especial") }, parent)
    , m_dm(dm)
    , m_idCliente(idCliente)
{
    // The row reads: the company's label and list, then the name's label and box.
    cbEmpresa = new QComboBox(this);
    cbEmpresa->setObjectName(QStringLiteral("cbEmpresa"));
    cbEmpresa->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbEmpresa->setMinimumContentsLength(30);
    // The label is found by its text, which must equal the one given to Seletor above; if one of
    // the two strings changes alone, cbEmpresa gets no buddy label.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Seleciona a empresa para a pesquisa"))
            l->setBuddy(cbEmpresa);
    antesDaPesquisa(cbEmpresa);
    auto* rotulo = new QLabel(QStringLiteral("Procura Empregado"), this);
    rotulo->setBuddy(edtPesquisa);
    antesDaPesquisa(rotulo);
    bbBusca = new QPushButton(QStringLiteral("&Busca"), this);
    bbBusca->setObjectName(QStringLiteral("bbBusca"));
    depoisDaPesquisa(bbBusca);
    bbGrava->setText(QStringLiteral("&Seleciona"));
    zk::grid::growColumn(dbgManut, 1);
    connect(bbBusca, &QPushButton::clicked, this, &TfrmAvulsoSelEmpresa::busca);
    resize(900, 520);
    Geral::CriaFundo(this);
}

void TfrmAvulsoSelEmpresa::showEvent(QShowEvent* e)
{
    Seletor::showEvent(e);
    // A dialog can be shown more than once; without this flag a second show would append the
    // companies again.
    if (m_aberto)
        return;
    m_aberto = true;
    Geral::Aguarde(QStringLiteral("Processando Empresas..."));
    QStringList empresas;
    Dialogos::protege([&] { empresas = A::empresasDosEmpregados(m_dm.dbTolvane(), m_idCliente); });
    Geral::Aguarde(QString());
    cbEmpresa->addItems(empresas);
    if (!empresas.isEmpty())
        cbEmpresa->setCurrentIndex(0);
    edtPesquisa->setFocus();
}

void TfrmAvulsoSelEmpresa::textoDigitado(const QString& texto)
{
    // Emptying the box drops the old matches; other typing leaves them in place until the next
    // busca().
    if (texto.isEmpty()) {
        m_achados.clear();
        dbgManut->setRowCount(0);
    }
}

void TfrmAvulsoSelEmpresa::busca()
{
    m_achados.clear();
    dbgManut->setRowCount(0);
    const QString texto = edtPesquisa->text();
    // The trim serves this test alone: a box of blanks searches nothing and shows no message,
    // while other text goes to the search as typed.
    if (texto.trimmed().isEmpty())
        return;
    Geral::Aguarde(QStringLiteral("Buscando registro..."));
    Dialogos::protege(
        [&] { m_achados = A::buscaEmpregados(m_dm.dbTolvane(), m_idCliente, cbEmpresa->currentText(), texto); });
    Geral::Aguarde(QString());
    dbgManut->setRowCount(m_achados.size());
    for (int i = 0; i < m_achados.size(); ++i) {
        dbgManut->setItem(i, 0, new QTableWidgetItem(QString::number(m_achados[i].codigo)));
        dbgManut->setItem(i, 1, new QTableWidgetItem(m_achados[i].nome));
        dbgManut->setItem(i, 2, new QTableWidgetItem(m_achados[i].codigoEspecial));
    }
    if (m_achados.isEmpty()) {
        Dialogos::informacao(
            QStringLiteral("<<== Registro N Ã O  E N C O N T R A D O ==>>"), QStringLiteral("ATENÇÃO"));
        return;
    }
    dbgManut->setCurrentCell(0, 0);
}

void TfrmAvulsoSelEmpresa::confirma()
{
    const int r = linhaEscolhida(m_achados.size(), QStringLiteral("Nenhum empregado selecionado."));
    if (r < 0)
        return;
    // Stored before accept(), so saida() already has the code when the dialog closes.
    m_escolhido = m_achados[r].codigo;
    accept();
}

// Enter in the box searches, then goes to the list.
void TfrmAvulsoSelEmpresa::enterNaPesquisa()
{
    busca();
    // Without a match the focus is not sent to the empty list.
    if (!m_achados.isEmpty())
        dbgManut->setFocus();
}
