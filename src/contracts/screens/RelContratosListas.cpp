/*
 * Three report dialogs that follow one path: the confirm button calls confirma, which reads the
 * filter, opens the wait window, runs the query, builds the report, closes the wait window and
 * shows the preview. Queries and report building run inside Dialogos::protege. The expiring
 * contracts and the descriptive report are limited to the session's company, while the clients
 * without contracts are filtered by their situation alone. Only the descriptive dialog writes
 * shared state: picking a client there changes the one selected in the data module.
 */
#include "contracts/screens/RelContratosListas.h"

#include "contracts/DescritivoContratos.h"
#include "contracts/RelatoriosContratos.h"
#include "contracts/screens/RodapeConfirma.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/DatasDigitadas.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"
#include "platform/report/view/PreviewView.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace R = RelatoriosContratos;

TfrmRelContratosVencidos::TfrmRelContratosVencidos(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelContratosVencidos"));
    setWindowTitle(QStringLiteral("Contratos a Vencer"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget;
    v->addWidget(area);
    zk::grid::FormBuilder f(area);
    // Given no column, the box is bound to no record; confirma reads its date directly.
    dbeDataLimite = f.date({ .name = "dbeDataLimite", .label = "Data Limite" });
    connect(rodapeConfirma(this, v), &QPushButton::clicked, this, &TfrmRelContratosVencidos::confirma);
    NavegacaoTeclas::instala(this);
}

void TfrmRelContratosVencidos::confirma()
{
    // A blank limit lists nothing; a limit that is no date must not pass as one.
    if (!Geral::DatasDigitadasValidas({ { dbeDataLimite, QStringLiteral("Data Limite Inválida") } }))
        return;
    // Reached only after the typed text has passed the check above, so the date handed to the
    // query is either a real one or blank.
    Dialogos::protege([this] {
        Geral::Aguarde(QStringLiteral("Processando Relatório"));
        const auto r
            = R::relatorioVencidos(R::vencidos(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, dbeDataLimite->date()));
        // Closed before the preview opens, so that the wait window doesn't stay up while the
        // report is being read.
        Geral::Aguarde(QString());
        zk::report::showPreview(r, QStringLiteral("Contratos a Vencer"));
    });
}

TfrmRelClientesSemContratos::TfrmRelClientesSemContratos(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelClientesSemContratos"));
    setWindowTitle(QStringLiteral("Clientes sem Contratos"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Mostrar"));
    g->setObjectName(QStringLiteral("rgMostrar"));
    auto* gv = new QHBoxLayout(g);
    // The position carries the meaning: confirma tests m_opcoes[1] for the inactive and
    // m_opcoes[2] for all clients. Names, texts and that test must keep the same order.
    const char* nomes[] = { "rbAtivos", "rbInativos", "rbTodos" };
    const QString textos[] = { QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Todos") };
    for (int i = 0; i < 3; ++i) {
        m_opcoes[i] = new QRadioButton(textos[i]);
        m_opcoes[i]->setObjectName(QString::fromLatin1(nomes[i]));
        gv->addWidget(m_opcoes[i]);
    }
    // One choice is ticked from the start, so the group is never without an answer.
    m_opcoes[0]->setChecked(true);
    v->addWidget(g);
    connect(rodapeConfirma(this, v), &QPushButton::clicked, this, &TfrmRelClientesSemContratos::confirma);
    NavegacaoTeclas::instala(this);
}

// Active clients are the remaining case, taken when neither of the other two buttons is ticked.
void TfrmRelClientesSemContratos::confirma()
{
    const R::Situacao s = m_opcoes[1]->isChecked() ? R::Situacao::Inativos
        : m_opcoes[2]->isChecked()                 ? R::Situacao::Todos
                                                   : R::Situacao::Ativos;
    Dialogos::protege([&] {
        Geral::Aguarde(QStringLiteral("Processando Relatório"));
        // The situation goes to the query and again to the report, and the preview's title uses it
        // too, so heading and rows speak of the same clients.
        const auto r = R::relatorioSemContrato(R::semContrato(m_dm.dbTolvane(), s), s);
        Geral::Aguarde(QString());
        zk::report::showPreview(r, QStringLiteral("Clientes Sem Contrato - ") + R::nomeSituacao(s));
    });
}

TfrmRelDescritivoContratos::TfrmRelDescritivoContratos(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelDescritivoContratos"));
    setWindowTitle(QStringLiteral("Descritivo dos Contratos"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget;
    v->addWidget(area);
    cbCliente = new QComboBox;
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lCodigo = new QLabel;
    lCodigo->setObjectName(QStringLiteral("lCodigo"));
    lCodigo->setMinimumWidth(70);
    {
        zk::grid::FormBuilder f(area, 2);
        f.add(cbCliente, QStringLiteral("Cliente"));
        f.add(lCodigo, QStringLiteral("Código"));
    }
    cbCliente->addItem(QStringLiteral("Todos"), 0);
    Dialogos::protege([this] {
        Geral::Aguarde(QStringLiteral("Processando Clientes..."));
        for (const auto& k : DescritivoContratos::clientes(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel))
            cbCliente->addItem(k.razaoSocial, k.id);
        Geral::Aguarde(QString());
    });
    const int atual = cbCliente->findData(m_dm.cliente().id());
    cbCliente->setCurrentIndex(atual > 0 ? atual : 0);
    lCodigo->setText(cbCliente->currentData().toInt() > 0 ? cbCliente->currentData().toString() : QString());
    connect(cbCliente, &QComboBox::currentIndexChanged, this, [this](int) {
        const int id = cbCliente->currentData().toInt();
        lCodigo->setText(id > 0 ? QString::number(id) : QString());
        // The client chosen becomes the selected one, as the other reports do.
        if (id > 0)
            m_dm.cliente().seleciona(id);
    });
    connect(rodapeConfirma(this, v), &QPushButton::clicked, this, &TfrmRelDescritivoContratos::confirma);
    NavegacaoTeclas::instala(this);
}

void TfrmRelDescritivoContratos::confirma()
{
    // By the picked client's id: two clients may share a name.
    const int cliente = cbCliente->currentData().toInt();
    const int empresa = m_dm.sessao().IdEmpresaSel;
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        Geral::Aguarde(QStringLiteral("Processando Relatório"));
        // Rows and total come from separate queries; they must receive the same company and
        // client, or the total would not match the rows above it.
        const auto r = DescritivoContratos::relatorio(
            DescritivoContratos::linhas(c, empresa, cliente), DescritivoContratos::total(c, empresa, cliente));
        Geral::Aguarde(QString());
        zk::report::showPreview(r, QStringLiteral("Relatório Descritivo dos Contratos"));
    });
}
