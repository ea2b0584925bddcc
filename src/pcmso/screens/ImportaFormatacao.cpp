/*
 * Lets the operator walk from sector to group to the group's functions, agents and exams, and
 * keeps the pair of ids finally confirmed. Selection drives the loading: a new sector row runs
 * mostraGrupos(), a new group row runs mostraGrupo(), and both read the id that linha() stored in
 * the row's first cell. importa() takes the two current rows, has the second dialog confirm them
 * and closes the form as accepted only when origin and destination are complete. Nothing is
 * written to the database here; the caller reads the origin through the getters after an accepted
 * close.
 */
#include "pcmso/screens/ImportaFormatacao.h"
#include "pcmso/screens/ElementosTela.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/screens/Estilo.h"
#include "pcmso/ExamesGrupo.h"
#include "pcmso/GruposPCMSO.h"
#include "platform/grid/FormBuilder.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace G = GruposPCMSO;

using ElementosTela::botao;
using ElementosTela::grade;

namespace {

// Fills one row that must already exist, so callers set the row count first. The record's key goes
// into the first cell's UserRole, where the selection handlers and importa() look for it; storing
// it elsewhere would make them read 0. The table takes ownership of the items.
void linha(QTableWidget* t, int r, const QStringList& textos, const QVariant& chave, bool vermelho = false)
{
    for (int i = 0; i < textos.size(); ++i) {
        auto* it = new QTableWidgetItem(textos[i]);
        if (i == 0)
            it->setData(Qt::UserRole, chave);
        if (vermelho)
            it->setForeground(QColor(255, 0, 0));
        t->setItem(r, i, it);
    }
}

// The layout makes the group box the parent of `conteudo`, whatever parent it was created with.
QGroupBox* caixa(QWidget* pai, const QString& titulo, QWidget* conteudo)
{
    auto* g = new QGroupBox(titulo, pai);
    auto* l = new QVBoxLayout(g);
    l->addWidget(conteudo);
    return g;
}

QString sn(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

TfrmImportaFormatacao::TfrmImportaFormatacao(
    TDMBase& dm, const ContextoEscopo& ctx, int idSetorDestino, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_ctx(ctx)
    , m_setorDestino(idSetorDestino)
{
    setObjectName(QStringLiteral("frmImportaFormatacao"));
    setWindowTitle(QStringLiteral("Importação de Formatação"));
    lDestino = new QLabel(QStringLiteral("  Formatação DESTINO: %1 - %2").arg(m_ctx.idEscopo).arg(m_ctx.grupo), this);
    lDestino->setObjectName(QStringLiteral("lDestino"));
    dbgSetores = grade(this, "dbgSetores",
        { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Pronto para Impressão") });
    dbgGrupos = grade(this, "dbgGrupos", { QStringLiteral("Código"), QStringLiteral("Descrição") });
    dbgFuncoes = grade(this, "dbgFuncoes", { QStringLiteral("Código"), QStringLiteral("Descrição") });
    dbgAgentes = grade(this, "dbgAgentes",
        { QStringLiteral("Código"), QStringLiteral("Cód.eSocial"), QStringLiteral("Descrição"),
            QStringLiteral("Intensidade") });
    dbgExames = grade(this, "dbgExames",
        { QStringLiteral("Código"), QStringLiteral("Exame"), QStringLiteral("Adm"), QStringLiteral("Per"),
            QStringLiteral("Mud"), QStringLiteral("Ret"), QStringLiteral("Dem"), QStringLiteral("Após Adm"),
            QStringLiteral("Periodicidade") });

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lDestino);
    auto* cima = new QHBoxLayout;
    cima->addWidget(caixa(this, QStringLiteral("SETORES"), dbgSetores));
    cima->addWidget(caixa(this, QStringLiteral("FORMATAÇÕES (Grupos) - ORIGEM"), dbgGrupos));
    cima->addWidget(caixa(this, QStringLiteral("FUNÇÕES LIGADAS"), dbgFuncoes));
    lay->addLayout(cima, 1);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(caixa(this, QStringLiteral("FATORES DE RISCO (Agentes)"), dbgAgentes));
    baixo->addWidget(caixa(this, QStringLiteral("EXAMES COMPLEMENTARES / PERIODICIDADE"), dbgExames));
    lay->addLayout(baixo, 1);
    auto* botoes = new QHBoxLayout;
    bImportaFormatacao
        = botao(this, "bImportaFormatacao", QStringLiteral("Importa Formatação (Grupo) - ORIGEM, selecionado"));
    bbFecha = botao(this, "bbFecha", QStringLiteral("Fechar"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addWidget(bImportaFormatacao);
    botoes->addStretch();
    botoes->addWidget(bbFecha);
    lay->addLayout(botoes);

    const auto setores = G::setoresComGrupos(m_dm.dbTolvane(), m_ctx.idCliente, m_ctx.anoBase);
    dbgSetores->setRowCount(setores.size());
    // A sector whose `pronto` is "S" shows "Sim" in the normal colour; with any other value, an
    // empty one included, it shows "Não" and the whole row is red.
    for (int i = 0; i < setores.size(); ++i)
        linha(dbgSetores, i,
            { QString::number(setores[i].codigo), setores[i].descricao,
                setores[i].pronto == QLatin1String("S") ? QStringLiteral("Sim") : QStringLiteral("Não") },
            setores[i].codigo, setores[i].pronto != QLatin1String("S"));
    dbgSetores->resizeColumnsToContents();
    // Connected after the sector rows are filled and before the first one is selected below, so
    // that this selection already loads the groups and their details.
    connect(dbgSetores, &QTableWidget::currentCellChanged, this, [this] { mostraGrupos(); });
    connect(dbgGrupos, &QTableWidget::currentCellChanged, this, [this] { mostraGrupo(); });
    connect(bImportaFormatacao, &QPushButton::clicked, this, &TfrmImportaFormatacao::importa);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // Without sectors no row is selected, and the handlers do not run on opening.
    if (dbgSetores->rowCount() > 0)
        dbgSetores->setCurrentCell(0, 1);
    resize(1100, 640);
    Geral::CriaFundo(this);
}

void TfrmImportaFormatacao::mostraGrupos()
{
    const int r = dbgSetores->currentRow();
    // The old groups go before the new ones are read, so a sector change never shows groups of the
    // previous sector. Removing the rows can itself fire the group handler, which then finds no
    // current row.
    dbgGrupos->setRowCount(0);
    if (r >= 0) {
        // The sector's state is read back from the colour linha() gave its first cell, and its
        // groups inherit it. The value compared here must stay the same as the one set there, or
        // the groups of an unready sector lose their red.
        const bool vermelho = dbgSetores->item(r, 0)->foreground().color() == QColor(255, 0, 0);
        const auto grupos = G::gruposDoSetor(
            m_dm.dbTolvane(), m_ctx.idCliente, m_ctx.anoBase, dbgSetores->item(r, 0)->data(Qt::UserRole).toInt());
        dbgGrupos->setRowCount(grupos.size());
        for (int i = 0; i < grupos.size(); ++i)
            linha(dbgGrupos, i, { QString::number(grupos[i].codigo), grupos[i].descricao }, grupos[i].codigo, vermelho);
        if (!grupos.isEmpty())
            dbgGrupos->setCurrentCell(0, 1);
    }
    // Also runs when the sector has no group, as then no new selection follows to bring the detail
    // grids up to date.
    mostraGrupo();
}

void TfrmImportaFormatacao::mostraGrupo()
{
    const int r = dbgGrupos->currentRow();
    // No current row, or a row whose first cell is not there, gives id 0. The three queries below
    // are then skipped and their empty lists set each grid to zero rows, which clears what the
    // last group left.
    const int id = r >= 0 && dbgGrupos->item(r, 0) ? dbgGrupos->item(r, 0)->data(Qt::UserRole).toInt() : 0;
    auto& c = m_dm.dbTolvane();
    const auto funcoes = id > 0 ? G::funcoesDoGrupo(c, m_ctx.idCliente, id) : QVector<G::Opcao> {};
    dbgFuncoes->setRowCount(funcoes.size());
    for (int i = 0; i < funcoes.size(); ++i)
        linha(dbgFuncoes, i, { QString::number(funcoes[i].codigo), funcoes[i].descricao }, funcoes[i].codigo);
    const auto agentes = id > 0 ? G::agentesDoGrupo(c, id) : QVector<G::AgenteGrupo> {};
    dbgAgentes->setRowCount(agentes.size());
    for (int i = 0; i < agentes.size(); ++i)
        linha(dbgAgentes, i,
            { QString::number(agentes[i].idAgente), agentes[i].codigoESocial, agentes[i].descricao,
                agentes[i].intensidade },
            agentes[i].idAgente);
    const auto exames = id > 0 ? ExamesGrupo::linhasDoGrupo(c, id) : QVector<ExamesGrupo::Linha> {};
    dbgExames->setRowCount(exames.size());
    for (int i = 0; i < exames.size(); ++i) {
        const auto& x = exames[i];
        // The five flags follow the column order Adm, Per, Mud, Ret, Dem: flags true, true, false,
        // false, true show as S, S, N, N, S. A change in the headers set by the constructor needs
        // the same change here.
        linha(dbgExames, i,
            { x.exame, x.descricao, sn(x.tipos[0]), sn(x.tipos[1]), sn(x.tipos[2]), sn(x.tipos[3]), sn(x.tipos[4]),
                QString::number(x.mesesAposAdmissao), QString::number(x.mesesPeriodicidade) },
            x.exame);
    }
}

// Runs in three steps: refuse an origin equal to the destination, ask for confirmation, then check
// that all four ids are positive. Each refusal returns with the form still open, so the operator
// can choose again.
void TfrmImportaFormatacao::importa()
{
    const int rs = dbgSetores->currentRow();
    const int rg = dbgGrupos->currentRow();
    // A grid without a current row gives 0, which is not refused at once: the confirmation still
    // opens, and the check after it turns the 0 down.
    const int setor = rs >= 0 ? dbgSetores->item(rs, 0)->data(Qt::UserRole).toInt() : 0;
    const int grupo = rg >= 0 ? dbgGrupos->item(rg, 0)->data(Qt::UserRole).toInt() : 0;
    // Both ids have to match. With destination sector 3 and group 12, the origin 3/12 is refused,
    // while 3/14, another group of the same sector, goes on.
    if (setor == m_setorDestino && grupo == m_ctx.idEscopo) {
        Dialogos::erro(QStringLiteral("Formatação origem e destino devem ser diferentes."));
        return;
    }
    // Cleared before asking, so that the getters cannot return an origin from an earlier attempt.
    m_setorOrigem = 0;
    m_escopoOrigem = 0;
    auto& c = m_dm.dbTolvane();
    TfrmImportaFormatacaoMens m(
        QStringLiteral("%1 - %2").arg(setor).arg(rs >= 0 ? dbgSetores->item(rs, 1)->text() : QString()),
        QStringLiteral("%1 - %2").arg(grupo).arg(rg >= 0 ? dbgGrupos->item(rg, 1)->text() : QString()),
        QStringLiteral("%1 - %2").arg(m_setorDestino).arg(Geral::RetornaDescSetor(c, m_ctx.idCliente, m_setorDestino)),
        QStringLiteral("%1 - %2").arg(m_ctx.idEscopo).arg(m_ctx.grupo), this);
    if (m.exec() == QDialog::Accepted) {
        m_setorOrigem = setor;
        m_escopoOrigem = grupo;
    }
    // This check also catches a declined confirmation, since the origin ids are then still 0;
    // closing that dialog therefore leads to this message and leaves the form open.
    if (m_setorOrigem <= 0 || m_escopoOrigem <= 0 || m_setorDestino <= 0 || m_ctx.idEscopo <= 0) {
        m_setorOrigem = 0;
        m_escopoOrigem = 0;
        Dialogos::erro(QStringLiteral("Formatação Origem/Destino não foi corretamente configurada."));
        return;
    }
    accept();
}

// The four strings are only shown. The dialog answers with accepted or rejected, and the ids stay
// with importa().
TfrmImportaFormatacaoMens::TfrmImportaFormatacaoMens(const QString& setorOrigem, const QString& grupoOrigem,
    const QString& setorDestino, const QString& grupoDestino, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImportaFormatacaoMens"));
    setWindowTitle(QStringLiteral("Importação de Formatação (PCMSO)"));
    auto* lay = new QVBoxLayout(this);
    // One pass builds each box with the same two fields; `nome` ends their object names, giving
    // edtSetorOrigem and edtFormatacaoOrigem, then edtSetorDestino and edtFormatacaoDestino. The
    // titles have accents and are decoded as UTF-8, while `nome` is plain ASCII.
    for (auto [titulo, setor, grupo, nome] : { std::tuple { "Formatação Origem", setorOrigem, grupoOrigem, "Origem" },
             std::tuple { "Formatação Destino", setorDestino, grupoDestino, "Destino" } }) {
        auto* g = new QGroupBox(QString::fromUtf8(titulo), this);
        auto* area = new QWidget(g);
        zk::grid::FormBuilder f(area);
        const QString n = QString::fromLatin1(nome);
        QLineEdit* s = f.text({ .name = QStringLiteral("edtSetor") + n, .label = "Setor", .length = 60 });
        s->setText(setor);
        s->setReadOnly(true);
        QLineEdit* e = f.text({ .name = QStringLiteral("edtFormatacao") + n, .label = "Formatação", .length = 60 });
        e->setText(grupo);
        e->setReadOnly(true);
        auto* lg = new QVBoxLayout(g);
        lg->addWidget(area);
        lay->addWidget(g);
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbConfirma = botao(this, "bbConfirma", QStringLiteral("Confirma"));
    bbFecha = botao(this, "bbFecha", QStringLiteral("Fechar"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbFecha);
    lay->addLayout(botoes);
    connect(bbConfirma, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}
