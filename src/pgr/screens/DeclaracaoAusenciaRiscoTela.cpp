/*
 * Shows the sections of a client's declaration as tick boxes, with an edit button beside each one
 * but the first. The constructor builds the boxes from the list of items and keeps them in
 * m_opcoes, where the two buttons for all reach them. The first showing fills in the client line
 * and obtains the row id. An edit button passes its item number to EdicaoDeclaracao, which turns
 * it into a text key and opens the editor.
 */
#include "pgr/screens/DeclaracaoAusenciaRiscoTela.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDocumentos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/Estilo.h"
#include "pgr/DeclaracaoAusenciaRisco.h"
#include "platform/common/Error.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace D = DeclaracaoAusenciaRisco;

TfrmPGR_DeclaracaoAusenciaRisco::TfrmPGR_DeclaracaoAusenciaRisco(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_cliente(dm.cliente().id())
{
    setObjectName(QStringLiteral("TfrmPGR_DeclaracaoAusenciaRisco"));
    setWindowTitle(QStringLiteral("Declaração de Ausência de Riscos"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* lCliente = new QLabel(QStringLiteral("Cliente:"), this);
    edtCliente = new QLineEdit(this);
    edtCliente->setObjectName(QStringLiteral("edtCliente"));
    // The declaration is always the selected client's.
    edtCliente->setReadOnly(true);
    edtCliente->setMinimumWidth(520);
    lCliente->setBuddy(edtCliente);
    topo->addWidget(lCliente);
    topo->addWidget(edtCliente, 1);
    v->addLayout(topo);

    auto* grupo = new QGroupBox(QStringLiteral("Opção de Impressão"), this);
    grupo->setObjectName(QStringLiteral("gbOpcoes"));
    auto* g = new QGridLayout(grupo);
    const QStringList itens = D::itens();
    // The index is zero-based while names and item numbers start at 1: index 0 is cbItem01 and
    // index 9 is cbItem10.
    for (int i = 0; i < itens.size(); ++i) {
        auto* cb = new QCheckBox(itens.at(i), grupo);
        cb->setObjectName(QStringLiteral("cbItem%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        m_opcoes << cb;
        // Nine items go down before a new block starts, and each block takes two grid columns, box
        // and button. Index 10 lands on row 1, column 2, with its button in column 3.
        const int linha = i % 9;
        const int coluna = (i / 9) * 2;
        g->addWidget(cb, linha, coluna);
        if (i == 0)
            continue;
        auto* edita = new QPushButton(QStringLiteral("Editar"), grupo);
        edita->setObjectName(QStringLiteral("bbEdita%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        // Push buttons in a dialog are auto-default, so Enter could otherwise open an editor.
        edita->setAutoDefault(false);
        // The buttons all read "Editar", so the item name is added for screen readers to tell them
        // apart.
        edita->setAccessibleName(QStringLiteral("Editar ") + itens.at(i));
        g->addWidget(edita, linha, coluna + 1);
        // The index is captured by value, because the loop variable is gone when the click
        // arrives.
        connect(edita, &QPushButton::clicked, this, [this, i] { EdicaoDeclaracao(i + 1); });
    }
    v->addWidget(grupo);

    auto* barra = new QHBoxLayout;
    auto* todos = botaoBarra(this, barra, "bbSelecionaTodos", QStringLiteral("&Seleciona Todos"));
    auto* limpa = botaoBarra(this, barra, "bbLimpaTodos", QStringLiteral("&Limpa Todos"));
    auto* imprime = botaoBarra(this, barra, "bbImprime", QStringLiteral("&Imprime"));
    imprime->setEnabled(false);
    barra->addStretch();
    auto* fecha = botaoBarra(this, barra, "bbFecha", QStringLiteral("&Fecha"));
    v->addLayout(barra);
    connect(todos, &QPushButton::clicked, this, [this] {
        // The const view keeps the loop from detaching the shared list.
        for (QCheckBox* c : std::as_const(m_opcoes))
            c->setChecked(true);
    });
    connect(limpa, &QPushButton::clicked, this, [this] {
        for (QCheckBox* c : std::as_const(m_opcoes))
            c->setChecked(false);
    });
    connect(fecha, &QPushButton::clicked, this, &QDialog::accept);
    Geral::CriaFundo(this);
}

void TfrmPGR_DeclaracaoAusenciaRisco::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_aberta)
        return;
    // Set before the work below, so a later showing does not repeat it, even if creating the row
    // failed.
    m_aberta = true;
    Geral::Aguarde(QString());
    const auto& cli = m_dm.cliente();
    QString texto = QString::number(cli.id()) + QStringLiteral(" - ") + cli.razaoSocial();
    // A document of 11 characters is formatted as a CPF and any other length as a CNPJ. Without a
    // document the line ends at the name, as in "12 - NAME".
    if (!cli.cnpjCpf().isEmpty())
        texto += QStringLiteral(" - ")
            + (cli.cnpjCpf().size() == 11 ? Geral::formataCPF(cli.cnpjCpf()) : Geral::formatacnpj(cli.cnpjCpf()));
    edtCliente->setText(texto);
    if (m_cliente <= 0)
        return;
    try {
        // If this throws, m_id stays 0 and the dialog remains open after the message.
        m_id = D::garanteDeclaracao(m_dm.dbTolvane(), m_cliente);
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Ocorreram erros. Tente novamente !!!\n\n") + e.message());
    }
}

void TfrmPGR_DeclaracaoAusenciaRisco::EdicaoDeclaracao(int item)
{
    // An item without a key gives an empty text and ends here, as does a dialog opened without a
    // client.
    const QString chave = D::chaveDoItem(item);
    if (chave.isEmpty() || m_cliente <= 0)
        return;
    Geral::EditorDeTextos(m_dm.dbTolvane(), chave, QStringLiteral("0"), m_cliente, 0);
}
