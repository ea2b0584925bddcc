/*
 * Drives two batch jobs on clients, leaving the database rules to LimpezaClientes and keeping only
 * the grid, the questions and the wait window here. The clean-up dialog computes its plan on
 * confirmation, shows it, asks, then executes with the same context. The conversion dialog loads
 * its list while being constructed and later reads the check marks back from the grid, which is
 * the sole holder of the selection. Every path that opens the wait window closes it before a
 * message appears or an exception travels on.
 */
#include "registry/clients/screens/EliminacaoClientesZerados.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "registry/clients/LimpezaClientes.h"
#include "registry/clients/MoveEmpregados.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace L = LimpezaClientes;

namespace {
// Decodes UTF-8 source literals, so accented captions and messages keep their characters.
QString S(const char* t)
{
    return QString::fromUtf8(t);
}

// Starts with no rows; the callers set the row count once their data is loaded. The widget has no
// parent until the caller's layout adopts it.
QTableWidget* grade(const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()));
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QToolButton* botaoFecha()
{
    auto* f = new QToolButton;
    f->setObjectName(QStringLiteral("LMDButton1"));
    f->setToolTip(QStringLiteral("Fecha"));
    f->setText(QStringLiteral("X"));
    return f;
}

// Turns a planned item into the sentence of the third column. Kept items leave the switch and
// reach the final return, which states the reason.
QString acao(const L::Item& i)
{
    switch (i.acao) {
    case L::Item::Elimina:
        return S("Eliminado com seus setores e funções");
    case L::Item::MoveEElimina:
        return S("Empregado %1 movido para o cliente avulso; cliente eliminado").arg(i.nomeEmpregado);
    case L::Item::Mantido:
        break;
    }
    // The reason is copied because replace() edits in place and the item is const. Line breaks
    // become blanks to keep the cell on one line: "a\nb" reads "a b".
    return S("Mantido: %1").arg(QString(i.motivo).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}
} // namespace

TfrmEliminacaoClientesZerados::TfrmEliminacaoClientesZerados(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmEliminacaoClientesZerados"));
    setWindowTitle(S("Eliminação de Clientes Zerados e 1 Vida"));
    auto* v = new QVBoxLayout(this);
    m_plano = grade("dbgPlano", { S("Código"), S("Razão Social"), S("O que será feito") });
    m_plano->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(m_plano);
    auto* h = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&Confirma"));
    ok->setObjectName(QStringLiteral("bbConfirma"));
    auto* fecha = botaoFecha();
    h->addStretch();
    h->addWidget(ok);
    h->addWidget(fecha);
    v->addLayout(h);
    connect(ok, &QPushButton::clicked, this, &TfrmEliminacaoClientesZerados::confirma);
    connect(fecha, &QToolButton::clicked, this, &QDialog::reject);
}

// Goes through refusal, plan, question and execution in that order. Only the last step changes
// clients, so leaving at the question leaves just the listed plan behind. The dialog stays open
// after success as well as after failure.
void TfrmEliminacaoClientesZerados::confirma()
{
    const QString avulso = m_dm.Cliente_Avulso_Particular;
    // Checked against the client selected in the data module before any planning; a non-empty text
    // is the reason for refusing and ends the run.
    const QString recusa = L::recusaSelecionado(m_dm.cliente().razaoSocial(), avulso);
    if (!recusa.isEmpty()) {
        Dialogos::mensagem(QStringLiteral("Erro"), recusa, Dialogos::Icone::Erro);
        return;
    }
    auto& c = m_dm.dbTolvane();
    // One context serves both planeja and executa, so the preview and the real run work with the
    // same walk-in client settings.
    const L::Contexto ctx { avulso, MoveEmpregados::avulsoCadastrado(c) };
    Geral::Aguarde(QStringLiteral("Processando clientes..."));
    QList<L::Item> plano;
    try {
        plano = L::planeja(c, ctx);
    } catch (...) {
        // A planning failure is not handled here: the wait window is closed and the exception goes
        // on to the caller.
        Geral::Aguarde(QString());
        throw;
    }
    Geral::Aguarde(QString());
    // Resizing to the new plan and replacing every cell means a second confirmation shows no rows
    // left over from the first.
    m_plano->setRowCount(int(plano.size()));
    for (int r = 0; r < plano.size(); ++r) {
        const L::Item& i = plano.at(r);
        m_plano->setItem(r, 0, new QTableWidgetItem(QString::number(i.idCliente)));
        m_plano->setItem(r, 1, new QTableWidgetItem(i.razaoSocial));
        m_plano->setItem(r, 2, new QTableWidgetItem(acao(i)));
    }
    using Dialogos::Botao;
    const QString q = S("Serão deletados do sistema todos os clientes com 0 vidas,\nou seja, que não possuam nenhum "
                        "empregado cadastrado.\nClientes com apenas 1 vida cadastrada, demitida ou não,\nserá movida "
                        "para Cliente tipo ")
        + avulso
        + S(".\nClientes que possuam somente empregados cadastrados\ncomo demitidos, acima de 1 vida, não serão "
            "excluidos,\npois deverá ser mantido o histórico do mesmo no cliente.\nsupondo-se que seja uma empresa "
            "pequena com 2 ou mais\nempregados.\n\nPosso deletar estes clientes?");
    // "Não" is the default button, so a careless Enter does not start the deletion.
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), q, Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    Geral::Aguarde(S("Eliminando clientes com apenas 1 vida\ne movendo o empregado para cliente tipo %1.").arg(avulso));
    L::Execucao e;
    // Converts counts to a whole percentage: 3 of 8 gives 300 / 8 = 37. With a total of 0 the
    // divisor becomes 1, avoiding a division by zero.
    e.progresso = [](int feitos, int total) { Geral::AguardeProgresso(feitos * 100 / qMax(total, 1)); };
    try {
        // Receives the context and not the displayed list, so the grid is information for the user
        // and editing it would not alter what is executed.
        L::executa(c, ctx, e);
    } catch (const std::exception&) {
        Geral::Aguarde(QString());
        Dialogos::mensagem(S("Atenção"), QStringLiteral("Ocorreram erros. Tente novamente"), Dialogos::Icone::Erro);
        return;
    }
    Geral::Aguarde(QString());
    Dialogos::mensagem(S("Atenção"), S("Eliminação processada com sucesso."), Dialogos::Icone::Informacao);
}

// ---- conversion --------------------------------------------------------------

TfrmConversaoLoteClientesCoordenados::TfrmConversaoLoteClientesCoordenados(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    // Builds the widgets first, then queries and fills the grid. A query failure is rethrown from
    // the constructor, so no half-filled dialog is ever opened.
    setObjectName(QStringLiteral("frmConversaoLoteClientesCoordenados"));
    setWindowTitle(S("Conversão de Clientes Coordenados para Não Coordenados"));
    auto* v = new QVBoxLayout(this);
    m_grade = grade("dbgItens",
        { S("Código"), S("Razão Social"), S("Tipo Médico Coord."), S("Nome Médico Coord."), S("Não Coordenar") });
    v->addWidget(m_grade);
    auto* h = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("C&onfirma"));
    ok->setObjectName(QStringLiteral("bbGrava"));
    ok->setDefault(true);
    auto* cancela = new QPushButton(QStringLiteral("&Cancela"));
    cancela->setObjectName(QStringLiteral("bbCancela"));
    h->addStretch();
    h->addWidget(ok);
    h->addWidget(cancela);
    h->addStretch();
    v->addLayout(h);
    connect(ok, &QPushButton::clicked, this, &TfrmConversaoLoteClientesCoordenados::grava);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);

    Geral::Aguarde(QStringLiteral("Processando clientes..."));
    QList<L::Coordenado> l;
    try {
        // The user's MEDICO_COORDENADOR parameter is passed along to the query that selects the
        // clients.
        l = L::coordenados(m_dm.dbTolvane(), m_dm.parametros().usuario.MEDICO_COORDENADOR());
    } catch (...) {
        Geral::Aguarde(QString());
        throw;
    }
    Geral::Aguarde(QString());
    m_grade->setRowCount(int(l.size()));
    for (int r = 0; r < l.size(); ++r) {
        const L::Coordenado& x = l.at(r);
        const QStringList c { QString::number(x.idCliente), x.razaoSocial, x.tipoMedicoCoordenador,
            x.nomeMedicoCoordenador };
        for (int k = 0; k < c.size(); ++k) {
            auto* i = new QTableWidgetItem(c.at(k));
            i->setFlags(i->flags() & ~Qt::ItemIsEditable);
            // The client id is kept as data in the first column; grava reads it from there instead
            // of parsing the displayed text.
            if (k == 0)
                i->setData(Qt::UserRole, x.idCliente);
            m_grade->setItem(r, k, i);
        }
        auto* marca = new QTableWidgetItem;
        // These flags leave out editing, so the cell accepts a check mark but no typed text. Every
        // row starts unchecked.
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        marca->setCheckState(Qt::Unchecked);
        m_grade->setItem(r, 4, marca);
    }
    if (m_grade->rowCount() > 0)
        m_grade->setCurrentCell(0, 0);
}

// Sets the mark from code, as a click would. A row outside the grid has no item and is ignored.
void TfrmConversaoLoteClientesCoordenados::marca(int linha, bool naoCoordenar)
{
    if (QTableWidgetItem* i = m_grade->item(linha, 4))
        i->setCheckState(naoCoordenar ? Qt::Checked : Qt::Unchecked);
}

// Collects the ids of the checked rows, asks with their count, and converts them in one call.
// Refusing the question or a failed conversion keeps the dialog open with its marks, so the user
// can adjust or try again.
void TfrmConversaoLoteClientesCoordenados::grava()
{
    QList<int> marcados;
    // Relies on the constructor having put an item in columns 0 and 4 of each row; both are
    // dereferenced without a test.
    for (int r = 0; r < m_grade->rowCount(); ++r)
        if (m_grade->item(r, 4)->checkState() == Qt::Checked)
            marcados << m_grade->item(r, 0)->data(Qt::UserRole).toInt();
    if (!marcados.isEmpty()) {
        using Dialogos::Botao;
        if (Dialogos::pergunta(QStringLiteral("Cuidado"),
                S("Serão convertidos %1 cliente(s) coordenado(s) para não coordenado(s).\n\n"
                  "Confirma a conversão?")
                    .arg(marcados.size()),
                Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
            != Botao::Sim)
            return;
        Geral::Aguarde(S("Retirando a coordenação do(s) cliente(s) selecionado(s)"));
        try {
            L::converte(m_dm.dbTolvane(), marcados);
        } catch (const std::exception&) {
            Geral::Aguarde(QString());
            Dialogos::mensagem(
                QStringLiteral("Erro"), QStringLiteral("Ocorreram erros. Tente Novamente."), Dialogos::Icone::Erro);
            return;
        }
        Geral::Aguarde(QString());
    }
    Dialogos::mensagem(S("Atenção"), S("Conversão com sucesso"), Dialogos::Icone::Informacao);
    // Closes with an accepted result, which the caller can tell apart from "&Cancela".
    accept();
}
