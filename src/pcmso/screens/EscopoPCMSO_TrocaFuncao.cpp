/*
 * Moves ticked functions from the context's group to another group of the same sector and base
 * year. The origin table supplies the ticks, and the current row of the destination table decides
 * what mostraDestino() lists in the third table. confirma() sorts the origin rows into staying and
 * moving, shows the expected result in TfrmEscopoPCMSOMensTroca and calls G::transfereFuncoes once
 * that dialog is accepted. Ticking all functions dissolves the origin group, so that case needs an
 * extra confirmation.
 */
#include "pcmso/screens/EscopoPCMSO_TrocaFuncao.h"
#include "core/GeralTextos.h"
#include "pcmso/screens/ElementosTela.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/screens/Estilo.h"
#include "pcmso/GruposPCMSO.h"
#include "platform/common/Error.h"

#include <QBrush>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace G = GruposPCMSO;

using ElementosTela::botao;
using ElementosTela::grade;

namespace {

// Makes a cell that can be selected but not edited. The optional value goes to Qt::UserRole, and
// an invalid QVariant leaves that role unset.
QTableWidgetItem* celula(const QString& texto, const QVariant& dado = {})
{
    auto* i = new QTableWidgetItem(texto);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (dado.isValid())
        i->setData(Qt::UserRole, dado);
    return i;
}

// Replaces the contents of a two-column table. The code is stored as text for display and as a
// value in Qt::UserRole, so readers take the key from column 0 without parsing text.
void preenche(QTableWidget* t, const QVector<G::Opcao>& linhas)
{
    t->setRowCount(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        t->setItem(i, 0, celula(QString::number(linhas[i].codigo), linhas[i].codigo));
        t->setItem(i, 1, celula(linhas[i].descricao));
    }
}

// Adding the content to the layout makes the group box its parent, even when it was created as a
// child of the dialog.
QGroupBox* caixa(QWidget* pai, const QString& titulo, QWidget* conteudo)
{
    auto* g = new QGroupBox(titulo, pai);
    auto* l = new QVBoxLayout(g);
    l->addWidget(conteudo);
    return g;
}

} // namespace

TfrmEscopoPCMSO_TrocaFuncao::TfrmEscopoPCMSO_TrocaFuncao(
    TDMBase& dm, const ContextoEscopo& ctx, int idSetor, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_ctx(ctx)
    , m_idSetor(idSetor)
{
    setObjectName(QStringLiteral("frmEscopoPCMSO_TrocaFuncao"));
    setWindowTitle(QStringLiteral("Transferência de Funções entre Formataçòes"));
    auto& c = m_dm.dbTolvane();
    lOrigem = new QLabel(QStringLiteral("Formatação Origem: %1-%2").arg(m_ctx.idEscopo).arg(m_ctx.grupo), this);
    lOrigem->setObjectName(QStringLiteral("lOrigem"));
    lSetor = new QLabel(Geral::RetornaDescSetor(c, m_ctx.idCliente, m_idSetor), this);
    lSetor->setObjectName(QStringLiteral("lSetor"));

    dbgOrigem = grade(this, "dbgOrigem", { QStringLiteral("Código"), QStringLiteral("Função") });
    const auto origem = G::funcoesDoGrupo(c, m_ctx.idCliente, m_ctx.idEscopo);
    preenche(dbgOrigem, origem);
    // Only the origin table gets check boxes, so they are added here and not in preenche(). The
    // flag alone shows no box: Qt draws it once the item has a check state.
    for (int i = 0; i < dbgOrigem->rowCount(); ++i) {
        QTableWidgetItem* it = dbgOrigem->item(i, 0);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    dbgDestino = grade(this, "dbgDestino", { QStringLiteral("Código"), QStringLiteral("Descrição") });
    auto destinos = G::gruposDoSetor(c, m_ctx.idCliente, m_ctx.anoBase, m_idSetor);
    // A group cannot be its own destination. With groups 3, 7 and 9 in the sector and 7 as the
    // origin, the table offers 3 and 9.
    destinos.erase(
        std::remove_if(destinos.begin(), destinos.end(), [&](const G::Opcao& o) { return o.codigo == m_ctx.idEscopo; }),
        destinos.end());
    preenche(dbgDestino, destinos);
    dbgFuncoesDestino = grade(this, "dbgFuncoesDestino", { QStringLiteral("Código"), QStringLiteral("Descrição") });

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lOrigem);
    lay->addWidget(lSetor);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(caixa(this, QStringLiteral("Formatação Origem"), dbgOrigem), 1);
    auto* dir = new QVBoxLayout;
    dir->addWidget(caixa(this, QStringLiteral("Formatação Destino"), dbgDestino), 1);
    dir->addWidget(caixa(this, QStringLiteral("Funções na Formatação Destino"), dbgFuncoesDestino), 1);
    corpo->addLayout(dir, 1);
    lay->addLayout(corpo, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbConfirma = botao(this, "bbConfirma", QStringLiteral("&Confirma"));
    bbFecha = botao(this, "bbFecha", QStringLiteral("Fechar"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbFecha);
    lay->addLayout(botoes);

    // Must be connected before the first row is selected below, because that selection is what
    // fills dbgFuncoesDestino on opening.
    connect(dbgDestino, &QTableWidget::currentCellChanged, this, [this] { mostraDestino(); });
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmEscopoPCMSO_TrocaFuncao::confirma);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // Without another group in the sector there is no current row, and confirma() stops with its
    // message about insufficient groups.
    if (dbgDestino->rowCount() > 0)
        dbgDestino->setCurrentCell(0, 1);
    resize(820, 520);
    Geral::CriaFundo(this);
}

// Lists the functions of the current destination, or empties the table when no row is current.
// confirma() relies on this table matching the selected row.
void TfrmEscopoPCMSO_TrocaFuncao::mostraDestino()
{
    const int r = dbgDestino->currentRow();
    if (r < 0) {
        dbgFuncoesDestino->setRowCount(0);
        return;
    }
    preenche(dbgFuncoesDestino,
        G::funcoesDoGrupo(m_dm.dbTolvane(), m_ctx.idCliente, dbgDestino->item(r, 0)->data(Qt::UserRole).toInt()));
}

// Collects keys for the transfer and names for the question in a single pass. It checks for ticked
// functions first and for a destination second, so with both missing the user sees the message
// about functions.
void TfrmEscopoPCMSO_TrocaFuncao::confirma()
{
    QList<int> movidas;
    QStringList ficam, nomesMovidas;
    for (int i = 0; i < dbgOrigem->rowCount(); ++i) {
        if (dbgOrigem->item(i, 0)->checkState() == Qt::Checked) {
            movidas << dbgOrigem->item(i, 0)->data(Qt::UserRole).toInt();
            nomesMovidas << dbgOrigem->item(i, 1)->text();
        } else {
            ficam << dbgOrigem->item(i, 1)->text();
        }
    }
    if (movidas.isEmpty()) {
        Dialogos::erro(G::kNenhumaFuncao);
        return;
    }
    const int r = dbgDestino->currentRow();
    if (r < 0) {
        Dialogos::erro(QStringLiteral("Quantidade de formatações insuficientes para realizar a operação."));
        return;
    }
    const int destino = dbgDestino->item(r, 0)->data(Qt::UserRole).toInt();
    QStringList doDestino;
    // Taken from the table on screen, which mostraDestino() filled for this same row, so no
    // further query is needed.
    for (int i = 0; i < dbgFuncoesDestino->rowCount(); ++i)
        doDestino << dbgFuncoesDestino->item(i, 1)->text();
    // Nothing stays behind when all rows are ticked: 3 of 3 leaves ficam empty and sets the flag,
    // 2 of 3 does not. The flag drives the extra warning; the transfer itself receives just the
    // keys.
    const bool eliminaOrigem = ficam.isEmpty();
    TfrmEscopoPCMSOMensTroca m(lSetor->text(), QStringLiteral("%1-%2").arg(m_ctx.idEscopo).arg(m_ctx.grupo),
        QStringLiteral("%1-%2").arg(destino).arg(dbgDestino->item(r, 1)->text()), ficam, nomesMovidas, doDestino,
        eliminaOrigem, this);
    // Both confirmations happen inside this dialog. Cancelling returns to the selection with the
    // ticks intact.
    if (m.exec() != QDialog::Accepted)
        return;
    try {
        G::transfereFuncoes(m_dm.dbTolvane(), m_ctx.idCliente, m_ctx.idEscopo, destino, movidas);
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("A transferência de função(ões) gerou erro\nTente novamente. Persistindo o erro "
                                      "consulte o administrador do sistema"));
        return;
    }
    accept();
}

// Shows the two groups as they would look after the transfer: the origin with what stays, the
// destination with its present and incoming functions merged.
TfrmEscopoPCMSOMensTroca::TfrmEscopoPCMSOMensTroca(const QString& setor, const QString& origem, const QString& destino,
    const QStringList& ficam, const QStringList& movidas, const QStringList& doDestino, bool eliminaOrigem,
    QWidget* parent)
    : QDialog(parent)
    , m_eliminaOrigem(eliminaOrigem)
{
    setObjectName(QStringLiteral("frmEscopoPCMSOMensTroca"));
    setWindowTitle(QStringLiteral("Confirmação de Troca de Funções"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Confirma a Gravação ?"), this));
    lay->addWidget(new QLabel(QStringLiteral("Setor: ") + setor, this));
    auto* listas = new QHBoxLayout;
    lbOrigem = new QListWidget(this);
    lbOrigem->setObjectName(QStringLiteral("lbOrigem"));
    lbOrigem->addItems(ficam);
    lbDestino = new QListWidget(this);
    lbDestino->setObjectName(QStringLiteral("lbDestino"));
    // The flag travels with the name so that incoming functions can still be told apart after
    // sorting.
    struct Item {
        QString nome;
        bool nova;
    };
    QList<Item> itens;
    for (const QString& n : movidas)
        itens << Item { n, true };
    // A name present in both lists appears once, as incoming. Moving A and B to a group that has B
    // and C gives A and B marked and C unmarked.
    for (const QString& n : doDestino)
        if (!movidas.contains(n))
            itens << Item { n, false };
    // Where MenorTexto ranks two names as equal, the stable sort keeps their order of insertion,
    // incoming before existing.
    std::stable_sort(
        itens.begin(), itens.end(), [](const Item& a, const Item& b) { return Geral::MenorTexto(a.nome, b.nome); });
    for (const Item& i : itens) {
        // Passing the list as parent also appends the item to it, so no addItem() is needed.
        auto* w = new QListWidgetItem(i.nome, lbDestino);
        if (i.nova) {
            w->setForeground(QColor(0, 0, 128));
            w->setBackground(QColor(173, 216, 230));
        }
    }
    listas->addWidget(caixa(this, QStringLiteral("Formatação Origem: ") + origem, lbOrigem));
    listas->addWidget(caixa(this, QStringLiteral("Formatação Destino: ") + destino, lbDestino));
    lay->addLayout(listas, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbOk = botao(this, "bbOk", QStringLiteral("&Ok"));
    bbCancela = botao(this, "bbCancela", QStringLiteral("&Cancela"));
    botoes->addWidget(bbOk);
    botoes->addWidget(bbCancela);
    lay->addLayout(botoes);
    // Not connected straight to accept(), because the questions come first. Declining either one
    // leaves this dialog open.
    connect(bbOk, &QPushButton::clicked, this, [this] {
        if (!Dialogos::confirma(QStringLiteral("Confirma a alteração? ")))
            return;
        // Asked as a second step, when the transfer would empty the origin. Any answer other than
        // Sim, such as dismissing the question, stops here.
        if (m_eliminaOrigem
            && Dialogos::pergunta(QStringLiteral("Cuidado"),
                   QStringLiteral("Você selecionou todas as fuções da formatação origem.\nA formatação "
                                  "origem será eliminada e suas funções\ntransferidas para a "
                                  "formatação destino\n\nConfirma a transferência?"),
                   Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
                != Dialogos::Botao::Sim)
            return;
        accept();
    });
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

// Unlike the group editor there is no Ctrl exception, as this dialog has no multi-line field.
// Handling Enter here keeps QDialog from pressing its default button.
void TfrmEscopoPCMSO_TrocaFuncao::keyPressEvent(QKeyEvent* e)
{
    // Enter goes to the next control.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}
