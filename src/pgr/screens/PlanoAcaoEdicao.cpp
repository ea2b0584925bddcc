/*
 * Builds and runs two dialogs: the editor of one action plan item, in a PDCA or a 5W2H layout, and
 * a small box for notes on carrying the action out. The editor's constructor reads the revision
 * and, when editing, the stored item, then monta() creates the inputs and mostra() fills them;
 * that order matters because the month lists and the read-only state are settled before the
 * widgets exist. On saving, le() turns the inputs back into an item and A::grava writes it. The
 * notes box never writes by itself: its result waits in m_item or m_repetir until the save.
 */
#include "pgr/screens/PlanoAcaoEdicao.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/CaixaMoeda.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/chaves/ChavesPGR.h"
#include "pgr/InventarioPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace A = PlanoAcao;
namespace Sql = zk::data::Sql;

// TfrmObsPlanoAcaoExec -----------------------------------------------------

TfrmObsPlanoAcaoExec::TfrmObsPlanoAcaoExec(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmObsPlanoAcaoExec"));
    setWindowTitle(QStringLiteral("Observações para a execução da Ação"));
    auto* v = new QVBoxLayout(this);
    memObsExec = new QPlainTextEdit(this);
    memObsExec->setObjectName(QStringLiteral("memObsExec"));
    memObsExec->setAccessibleName(windowTitle());
    // Without this, Tab would insert a tab character and the keyboard could not leave the text to
    // reach the buttons.
    memObsExec->setTabChangesFocus(true);
    memObsExec->setMinimumSize(520, 160);
    v->addWidget(memObsExec, 1);
    auto* barra = new QHBoxLayout;
    auto* ok = botaoBarra(this, barra, "bbOk", QStringLiteral("&Ok"));
    auto* repete = botaoBarra(this, barra, "bbRepetir", QStringLiteral("&Repetir a ação em cada OBS em branco."));
    barra->addStretch();
    v->addLayout(barra);
    // Ok accepts an empty text too, so a note can be cleared; only the repeat button insists on
    // content.
    connect(ok, &QPushButton::clicked, this, [this] {
        RepetirObs = false;
        accept();
    });
    connect(repete, &QPushButton::clicked, this, &TfrmObsPlanoAcaoExec::repetir);
    Geral::CriaFundo(this);
}

// The editor reuses one instance, so each opening replaces the text and drops the choice left by
// the previous one.
void TfrmObsPlanoAcaoExec::mostra(const QString& texto)
{
    RepetirObs = false;
    memObsExec->setPlainText(texto);
}

QString TfrmObsPlanoAcaoExec::texto() const
{
    return memObsExec->toPlainText();
}

void TfrmObsPlanoAcaoExec::repetir()
{
    // Trimming serves the test only: a text of spaces and line breaks is refused, while an
    // accepted one is handed over exactly as typed.
    if (memObsExec->toPlainText().trimmed().isEmpty()) {
        Dialogos::erro(A::kFavorObservacao);
        memObsExec->setFocus();
        return;
    }
    RepetirObs = true;
    accept();
}

// TfrmPGR_PlanoDeAcao_Edicao -----------------------------------------------

TfrmPGR_PlanoDeAcao_Edicao::TfrmPGR_PlanoDeAcao_Edicao(TDMBase& dm, const Abertura& a, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_a(a)
{
    setObjectName(QStringLiteral("TfrmPGR_PlanoDeAcao_Edicao"));
    const QString forma = m_a.w5h ? QStringLiteral("(5W2H)") : QStringLiteral("(PDCA)");
    // Only a new item with a generic key gets the generic title; an existing generic item is
    // titled like the others, with its form in brackets.
    if (m_a.inclusao && m_a.chave.generica())
        setWindowTitle(QStringLiteral("PGR - Inclusão do Plano de Ações Genéricas"));
    else
        setWindowTitle((m_a.inclusao ? QStringLiteral("PGR - Inclusão do Plano de Ação ")
                                     : QStringLiteral("PGR - Edição do Plano de Ação "))
            + forma);
    auto& c = m_dm.dbTolvane();
    QDate inicio, fim;
    Dialogos::protege([&] {
        // Only the client's latest revision may be changed. If the latest is 7 and the dialog was
        // opened for 5, the flag is true and the item can only be viewed.
        m_somenteLeitura = PGR::ultimoPGR(c, m_a.chave.revisao.idCliente) != m_a.chave.revisao.idCodigo;
        const auto l = Sql::rows(c, QStringLiteral("SELECT DATA_INICIO, DATA_FIM FROM PGR WHERE ID_CODIGO = :R"),
            { { QStringLiteral("R"), m_a.chave.revisao.idCodigo } });
        // With no such row both dates stay null, and mesesPeriodo receives them that way.
        if (!l.empty()) {
            inicio = l.front().value(0).toDateTime().date();
            fim = l.front().value(1).toDateTime().date();
        }
        // A new item has no stored row, so m_item keeps its defaults and nothing here fills
        // m_carregada.
        if (!m_a.inclusao)
            m_item = A::carregaItem(c, m_a.chave, m_a.idAcao, &m_carregada);
    });
    // Must precede monta(), which copies these texts into both month lists; mostra() later relies
    // on list positions matching positions in m_meses.
    m_meses = A::mesesPeriodo(inicio, fim);
    monta();
    mostra();
    Geral::CriaFundo(this);
}

void TfrmPGR_PlanoDeAcao_Edicao::monta()
{
    auto* v = new QVBoxLayout(this);
    auto& c = m_dm.dbTolvane();

    pCabecalho = new QFrame(this);
    pCabecalho->setObjectName(QStringLiteral("pCabecalho"));
    {
        Formulario f(pCabecalho, c, 2);
        const auto rotulo = [&](const char* nome, const QString& texto, const QString& titulo, int span = 1) {
            auto* l = new QLabel(texto, pCabecalho);
            l->setObjectName(QString::fromLatin1(nome));
            f.add(l, titulo, span);
        };
        rotulo("lSetor", QString::number(m_a.chave.idSetor) + QStringLiteral(" - ") + m_a.descSetor,
            QStringLiteral("Setor"));
        rotulo("lRespSetor", m_a.respSetor, QStringLiteral("Responsável Técnico"));
        f.newRow();
        rotulo("lGHE", QString::number(m_a.chave.idGhe) + QStringLiteral(" - ") + m_a.descGHE,
            QStringLiteral("Formatação (GHE)"), 2);
        f.newRow();
        rotulo("lAgente", QString::number(m_a.chave.idAgente) + QStringLiteral(" - ") + m_a.descAgente,
            QStringLiteral("Risco"));
        rotulo("lTipoRisco", m_a.tipoRisco, QStringLiteral("Tipo de Risco"));
    }
    // A generic key has no sector, GHE or risk worth showing, so the whole header is hidden.
    pCabecalho->setVisible(!m_a.chave.generica());
    v->addWidget(pCabecalho);

    auto* area = new QWidget(this);
    v->addWidget(area);
    Formulario f(area, c, 1);
    zk::grid::Lookup l;
    l.button = QStringLiteral("bbAcao");
    l.description = QStringLiteral("lDescAcao");
    l.describe = [this](const QString& codigo) { return A::descricaoAcao(m_dm.dbTolvane(), codigo.toInt()); };
    l.pick = [this] {
        const std::optional<int> id = RegistryScreen::escolhe(Chaves::AcoesPGR, this);
        // A cancelled choice and an id of zero or less both come back as an empty string, meaning
        // nothing was picked.
        return id && *id > 0 ? QString::number(*id) : QString();
    };
    l.unknown = QStringLiteral("Ação não cadastrada");
    l.rightArrowPicks = true;
    edtAcao
        = f.lookup({ .name = "edtAcao", .label = m_a.w5h ? "Ação (O QUÊ ?)" : "Ação", .length = 6, .digits = true }, l);
    edtAcao->description()->setMinimumWidth(420);
    memMeta = f.memo({ .name = "memMeta", .label = m_a.w5h ? "Objetivo (POR QUÊ ?)" : "Objetivo" }, 2);
    memObs = f.memo({ .name = "memObs", .label = "Observações sobre a Ação" }, 2);
    // Maps the column named by a validation error to the input that should get the focus. Entries
    // for the two pages are added further down, once their widgets exist.
    m_campos = { { QStringLiteral("ID_ACAO"), edtAcao->code() }, { QStringLiteral("META"), memMeta } };

    tsPDCA = new QWidget(this);
    tsPDCA->setObjectName(QStringLiteral("tsPDCA"));
    {
        auto* vp = new QVBoxLayout(tsPDCA);
        vp->setContentsMargins(0, 0, 0, 0);
        auto* periodo = new QGroupBox(QStringLiteral("Periodo para realização"), tsPDCA);
        vp->addWidget(periodo);
        Formulario fp(periodo, c, 2);
        cbInicio = fp.options({ .name = "cbInicio", .label = "Início: Mês / Ano" }, zk::grid::Option::texts(m_meses));
        cbFim = fp.options({ .name = "cbFim", .label = "Fim: Mês / Ano" }, zk::grid::Option::texts(m_meses));
        auto* pRevisao = new QWidget(tsPDCA);
        vp->addWidget(pRevisao);
        Formulario fr(pRevisao, c, 1);
        auto* rev = new QLabel(m_a.mesAnoRevisao, pRevisao);
        rev->setObjectName(QStringLiteral("lRevisao"));
        fr.add(rev, QStringLiteral("Última Revisão / Criação"));
    }
    // Both pages are built whatever the form, because mostra() and le() use the inputs of both
    // without testing w5h. Creating just the visible one would leave null pointers there.
    ts5W2H = new QWidget(this);
    ts5W2H->setObjectName(QStringLiteral("ts5W2H"));
    {
        Formulario fw(ts5W2H, c, 2);
        edtResponsavel = fw.text({ .name = "edtResponsavel",
            .label = "Responsável pela Ação (QUEM ?)",
            .length = 100,
            .letters = zk::grid::Case::Upper });
        edtQuanto = fw.moeda({ .name = "edtQuanto", .label = "QUANTO ? (R$)" });
        fw.newRow();
        memOnde = fw.memo({ .name = "memOnde", .label = "ONDE ? (Setor/GHE/Função)" }, 2);
        memComo = fw.memo({ .name = "memComo", .label = "COMO ?" }, 2);
        fw.newRow();
        dtInicio = fw.date({ .name = "dtInicio", .label = "QUANDO ? (Início)" });
        dtFim = fw.date({ .name = "dtFim", .label = "QUANDO ? (Fim)" });
        dtNovoPrazo = fw.date({ .name = "dtNovoPrazo", .label = "QUANDO ? (Novo Prazo)" });
        dtImplementado = fw.date({ .name = "dtImplementado", .label = "QUANDO ? (Implementado)" });
    }
    // A text box would ask for more height than its lines need.
    for (QPlainTextEdit* m : { memMeta, memObs, memOnde, memComo })
        m->setMaximumHeight(m->minimumHeight() * 2);
    m_campos.insert(QStringLiteral("PRAZO_CONCLUSAO_ANO_MES_0"), cbInicio);
    m_campos.insert(QStringLiteral("NOME_RESPONSAVEL"), edtResponsavel);
    m_campos.insert(QStringLiteral("TIPO_5W2H_ONDE"), memOnde);
    m_campos.insert(QStringLiteral("TIPO_5W2H_COMO"), memComo);
    m_campos.insert(QStringLiteral("TIPO_5W2H_QUANDO_INI"), dtInicio);
    // Only the form's own page is shown; the months are saved from the
    // lists in both forms.
    v->addWidget(m_a.w5h ? ts5W2H : tsPDCA, 1);
    (m_a.w5h ? tsPDCA : ts5W2H)->hide();

    auto* barra = new QHBoxLayout;
    auto* bbObsExec = new QPushButton(QStringLiteral("Observações sobre a\nexecução do Plano\nde Ação"), this);
    bbObsExec->setObjectName(QStringLiteral("bbObsExec"));
    // Buttons in a QDialog are auto-default, so Enter in a field could otherwise open the notes.
    bbObsExec->setAutoDefault(false);
    barra->addWidget(bbObsExec);
    barra->addStretch();
    bbGrava = botaoBarra(this, barra, "bbGrava", QStringLiteral("&Grava"));
    auto* cancela = botaoBarra(this, barra, "bbCancela", QStringLiteral("&Cancela"));
    v->addLayout(barra);
    connect(bbObsExec, &QPushButton::clicked, this, &TfrmPGR_PlanoDeAcao_Edicao::abreObservacao);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmPGR_PlanoDeAcao_Edicao::grava);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    // Created once and owned by this dialog through its parent; abreObservacao() reuses it.
    m_obs = new TfrmObsPlanoAcaoExec(this);

    if (m_somenteLeitura) {
        // An older revision is only looked at.
        area->setEnabled(false);
        tsPDCA->setEnabled(false);
        ts5W2H->setEnabled(false);
        // grava() tests the same flag, so a direct call does not write either.
        bbGrava->hide();
    }
}

void TfrmPGR_PlanoDeAcao_Edicao::mostra()
{
    // Finds a stored month in the period's list. One that is not listed gives -1, which qMax turns
    // into 0, the first entry.
    const auto entrada
        = [this](const QString& anoMes) { return qMax(0, int(m_meses.indexOf(A::mesAnoMaiusculo(anoMes)))); };
    if (!m_a.inclusao) {
        edtAcao->code()->setText(QString::number(m_item.idAcao));
        memMeta->setPlainText(m_item.meta);
        memObs->setPlainText(m_item.obs);
        edtResponsavel->setText(m_item.nomeResponsavel);
        memOnde->setPlainText(m_item.onde);
        memComo->setPlainText(m_item.como);
        // An absent amount leaves the field blank, which le() reads back as absent and not as
        // zero.
        if (m_item.quanto)
            edtQuanto->defineValor(Moeda::fromDouble(*m_item.quanto));
        dtInicio->setDate(m_item.quandoInicio.date());
        dtFim->setDate(m_item.quandoFim.date());
        dtNovoPrazo->setDate(m_item.quandoNovoPrazo.date());
        dtImplementado->setDate(m_item.quandoImplementado.date());
        // An empty month is the period's own first or last one.
        cbInicio->setCurrentIndex(m_item.inicio.isEmpty() ? 0 : entrada(m_item.inicio));
        // With 12 months in the period, an empty end selects index 11; with an empty list the
        // result is -1, no selection.
        cbFim->setCurrentIndex(m_item.fim.isEmpty() ? int(m_meses.size()) - 1 : entrada(m_item.fim));
    } else {
        // A new item starts with both lists on the first month, or with no selection when the
        // period has no months.
        cbInicio->setCurrentIndex(m_meses.isEmpty() ? -1 : 0);
        cbFim->setCurrentIndex(m_meses.isEmpty() ? -1 : 0);
    }
}

// Ok puts the text in this item and cancels a repeat chosen earlier. The repeat button keeps the
// text in m_repetir and leaves the item's own note alone. Closing the box otherwise changes
// neither.
void TfrmPGR_PlanoDeAcao_Edicao::abreObservacao()
{
    m_obs->mostra(m_item.obsExecucao);
    if (m_obs->exec() != QDialog::Accepted)
        return;
    if (m_obs->RepetirObs) {
        m_repetir = m_obs->texto();
    } else {
        m_repetir.reset();
        m_item.obsExecucao = m_obs->texto();
    }
}

// Starts from a copy of m_item so that values without an input here, such as the execution note,
// survive the save.
A::Item TfrmPGR_PlanoDeAcao_Edicao::le() const
{
    A::Item i = m_item;
    i.idAcao = edtAcao->code()->text().trimmed().toInt();
    i.meta = memMeta->toPlainText();
    i.obs = memObs->toPlainText();
    i.nomeResponsavel = edtResponsavel->text().trimmed();
    i.onde = memOnde->toPlainText();
    i.como = memComo->toPlainText();
    // Blank means no amount, whereas a typed 0 is kept as 0.
    const std::optional<Moeda> q = edtQuanto->text().trimmed().isEmpty() ? std::nullopt : edtQuanto->valor();
    i.quanto = q ? std::optional<double>(q->toDouble()) : std::nullopt;
    const auto dia = [](const zk::grid::DateEdit* d) {
        // Dates are stored at midnight; an empty date becomes a null QDateTime.
        return d->date().isValid() ? QDateTime(d->date(), QTime(0, 0)) : QDateTime();
    };
    i.quandoInicio = dia(dtInicio);
    i.quandoFim = dia(dtFim);
    i.quandoNovoPrazo = dia(dtNovoPrazo);
    i.quandoImplementado = dia(dtImplementado);
    // Converts the displayed month back to its stored form, the reverse of the lookup in mostra().
    i.inicio = A::anoMes(cbInicio->currentText());
    i.fim = A::anoMes(cbFim->currentText());
    return i;
}

void TfrmPGR_PlanoDeAcao_Edicao::foca(const QString& coluna)
{
    // A column without an entry, such as the end month's, falls back to the action code.
    Formulario::focaCampo(m_campos.value(coluna, edtAcao->code()));
}

bool TfrmPGR_PlanoDeAcao_Edicao::grava()
{
    if (m_somenteLeitura)
        return false;
    // Checked before le() converts the amount; a blank amount is allowed and skips the check.
    if (!edtQuanto->text().trimmed().isEmpty() && !edtQuanto->confere())
        return false;
    const A::Item i = le();
    try {
        // The previous action id is 0 for a new item. When editing it is the id the dialog was
        // opened with, which can differ from i.idAcao if the user picked another action.
        A::grava(m_dm.dbTolvane(), m_a.chave, i, m_a.w5h, m_a.inclusao ? 0 : m_a.idAcao, m_carregada, m_repetir);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        foca(e.field());
        return false;
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        return false;
    } catch (const zk::Error& e) {
        // Comes last because the first matching catch wins, and the two specific errors need their
        // own handling. All three return false without accept(), so the dialog stays open with
        // what was typed.
        Dialogos::erro(InventarioPGR::kErroTente + QStringLiteral("\n\n") + e.message());
        foca(QStringLiteral("ID_ACAO"));
        return false;
    }
    // Reached only when the write raised no error, so an accepted dialog tells the caller that the
    // item was saved.
    accept();
    return true;
}
