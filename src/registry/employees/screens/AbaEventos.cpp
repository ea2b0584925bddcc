/*
 * Drives a grid of one employee's events and the include, alter and delete actions on it, leaving
 * the form itself to a derived class. carrega stores the client, employee and name, and recarrega
 * then fills both m_linhas and the grid, whose row numbers match. Each action takes its row from
 * that pair, makes its checks, does its work and reads the list again. Calling carrega first is
 * what makes the actions usable: until then the employee id is 0 and an inclusion is refused.
 */
#include "registry/employees/screens/AbaEventos.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralSistema.h"
#include "platform/common/Error.h"

#include "platform/grid/GrowingColumn.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Ev = EventosEmpregado;

AbaEventos::AbaEventos(
    Evento evento, const QList<Coluna>& colunas, TDMBase& dm, zk::data::Connection& c, QWidget* parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_c(c)
    , m_evento(evento)
    , m_colunas(colunas)
{
    auto* v = new QVBoxLayout(this);
    pEmpregado = new QLabel(Ev::linhaEmpregado(0, {}), this);
    pEmpregado->setObjectName(QStringLiteral("pEmpregado"));
    v->addWidget(pEmpregado);
    grade = new QTableWidget(0, int(colunas.size()), this);
    // The object names depend on the event kind, so the two tabs built from this class can be told
    // apart; the button names below follow the same rule.
    grade->setObjectName(evento == Evento::CAT ? QStringLiteral("dbgCAT") : QStringLiteral("dbgToxico"));
    QStringList titulos;
    for (const Coluna& col : colunas)
        titulos << col.titulo;
    grade->setHorizontalHeaderLabels(titulos);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->verticalHeader()->hide();
    grade->resizeColumnsToContents();
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].cresce)
            zk::grid::growColumn(grade, i);
    v->addWidget(grade, 1);
    // The button row must exist before the first call of the lambda below, which adds each button
    // to it. barra() later gives derived classes the same layout for buttons of their own.
    m_barra = new QHBoxLayout;
    const auto botao = [this](const QString& nome, const QString& texto, const QString& dica) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        b->setToolTip(dica);
        b->setAutoDefault(false);
        m_barra->addWidget(b);
        return b;
    };
    const bool cat = evento == Evento::CAT;
    bbInclui = botao(cat ? QStringLiteral("bbIncluiCat") : QStringLiteral("bIncluiToxico"), QStringLiteral("&Inclui"),
        QStringLiteral("Inclui um novo registro"));
    bbAltera = botao(cat ? QStringLiteral("bbAlteraCat") : QStringLiteral("bAlteraToxico"), QStringLiteral("&Altera"),
        QStringLiteral("Altera o registro atual"));
    bbElimina = botao(cat ? QStringLiteral("bbEliminaCat") : QStringLiteral("bEliminaToxico"),
        QStringLiteral("&Elimina"), QStringLiteral("Elimina o registro atual"));
    m_barra->addStretch();
    v->addLayout(m_barra);
    connect(bbInclui, &QPushButton::clicked, this, &AbaEventos::inclui);
    connect(bbAltera, &QPushButton::clicked, this, &AbaEventos::altera);
    connect(bbElimina, &QPushButton::clicked, this, &AbaEventos::elimina);
}

Ev::Ambiente AbaEventos::ambiente() const
{
    return { m_dm.Tipo_Ambiente_eSocial, Geral::VersaoExe() };
}

QDateTime AbaEventos::agora() const
{
    // The date held by the data module is preferred; the computer's clock is used only while that
    // date is not valid.
    return m_dm.Data_Atual.isValid() ? m_dm.Data_Atual : QDateTime::currentDateTime();
}

void AbaEventos::carrega(int idCliente, int idEmpregado, const QString& nome)
{
    m_idCliente = idCliente;
    m_idEmpregado = idEmpregado;
    m_nome = nome;
    pEmpregado->setText(Ev::linhaEmpregado(idEmpregado, nome));
    recarrega(0);
}

int AbaEventos::linhas() const
{
    return int(m_linhas.size());
}

QVariantMap AbaEventos::linhaAtual() const
{
    const int r = grade->currentRow();
    // Returns the full record, including fields without a column such as SITUACAO, which elimina
    // needs. The range check covers a grid with no current row, where currentRow() is -1.
    return r >= 0 && r < m_linhas.size() ? m_linhas[r] : QVariantMap();
}

void AbaEventos::recarrega(int linha)
{
    // Clearing first means that a failed read, or no employee, leaves an empty grid instead of the
    // previous employee's events.
    m_linhas.clear();
    if (m_idEmpregado > 0)
        Dialogos::protege([&] { m_linhas = Ev::eventos(m_c, m_evento, m_idCliente, m_idEmpregado); });
    grade->setRowCount(0);
    for (const QVariantMap& l : std::as_const(m_linhas)) {
        const int r = grade->rowCount();
        grade->insertRow(r);
        for (int k = 0; k < m_colunas.size(); ++k) {
            const QVariant v = l.value(m_colunas[k].campo);
            // Date values are cut to the day, so a date with time 05/03/2024 14:30 shows as
            // 05/03/2024. Everything else is shown as trimmed text.
            const QString texto = v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime
                ? v.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                : v.toString().trimmed();
            grade->setItem(r, k, new QTableWidgetItem(texto));
        }
    }
    grade->resizeColumnsToContents();
    // The wanted row is held within the new list. Deleting the last of three rows asks for row 2
    // with two rows left, so row 1 is selected; a request of -1 on a filled list selects row 0.
    grade->setCurrentCell(m_linhas.isEmpty() ? -1 : qBound(0, linha, int(m_linhas.size()) - 1), 0);
}

void AbaEventos::inclui()
{
    if (m_idEmpregado <= 0) {
        Dialogos::erro(semEmpregado(), QStringLiteral("ATENÇÃO"));
        return;
    }
    QVariantMap cab;
    // A failure while building the header values stops here, so the form never opens with
    // incomplete ones.
    if (!Dialogos::protege([&] { cab = Ev::cabecalho(m_c, m_evento, m_idCliente, m_idEmpregado, ambiente(), true); }))
        return;
    // The row is remembered before the form opens, as the reload rebuilds the grid and loses the
    // selection.
    const int linha = grade->currentRow();
    abreFormulario({}, cab, true);
    recarrega(linha);
}

void AbaEventos::altera()
{
    // This is a copy of the record, so the form gets the values that passed the checks below.
    const QVariantMap l = linhaAtual();
    if (l.isEmpty()) {
        Dialogos::erro(Ev::kAlteracaoArquivoVazio);
        return;
    }
    // The check uses the row as last read from the database and comes before the header query, so
    // a refused event costs no further read.
    if (!Ev::alteravel(m_evento, l)) {
        Dialogos::erro(Ev::kNaoEditavel);
        return;
    }
    QVariantMap cab;
    if (!Dialogos::protege([&] { cab = Ev::cabecalho(m_c, m_evento, m_idCliente, m_idEmpregado, ambiente(), false); }))
        return;
    const int linha = grade->currentRow();
    abreFormulario(l, cab, false);
    recarrega(linha);
}

void AbaEventos::elimina()
{
    const QVariantMap l = linhaAtual();
    if (l.isEmpty()) {
        Dialogos::erro(Ev::kExclusaoArquivoVazio);
        return;
    }
    // The status refusal comes before the question, so the user is not asked to confirm a delete
    // that cannot go ahead. "Não" is the default answer.
    if (!Ev::eliminavel(l.value(QStringLiteral("SITUACAO")).toString())) {
        Dialogos::erro(Ev::naoEliminavel(m_evento));
        return;
    }
    using Dialogos::Botao;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), Ev::perguntaEliminacao(m_evento), Dialogos::Icone::Aviso,
            { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    const int linha = grade->currentRow();
    try {
        Ev::elimina(m_c, m_evento, l.value(QStringLiteral("ID_CODIGO")).toInt());
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
    } catch (const zk::Error&) {
        Dialogos::erro(Ev::kErroExclusao);
    }
    // The list is read again after a failure too, so the grid shows what the database really
    // holds.
    recarrega(linha);
}
