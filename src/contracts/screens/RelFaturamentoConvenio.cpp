/*
 * Filters the agreements' attendances by period, agreement, patient, attendant, physician and
 * procedure, and shows the billing sheet. The constructor creates empty combos, connects them,
 * fills them from one query set and then brings the dependent widgets up to date. Changing the
 * exam filter shows or hides the matching combo, and changing an exam or procedure refreshes the
 * text under it. On confirmation, escolhas copies the controls into one structure, the period is
 * checked, and the rows are gathered and printed. While the dialog exists, a static hook tells the
 * e-mail composer so.
 */
#include "contracts/screens/RelFaturamentoConvenio.h"

#include "admin/screens/EmailPadrao2.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"
#include "platform/report/view/PreviewView.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace F = FaturamentoConvenios;

TfrmrelfaturamentoConvenio::TfrmrelfaturamentoConvenio(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmrelfaturamentoConvenio"));
    setWindowTitle(QStringLiteral("Faturamento de Convênios"));
    auto* v = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Filtragem pela Data da Realização da Consulta"), this);
    grupo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    v->addWidget(grupo);
    {
        zk::grid::FormBuilder f(grupo, 2, [](const QString& m) { Dialogos::erro(m); });
        edtDataInicial = f.date({ .name = QStringLiteral("edtDataInicial"), .label = QStringLiteral("Data Inicial") });
        edtDataFinal = f.date({ .name = QStringLiteral("edtDataFinal"), .label = QStringLiteral("Data Final") });
    }
    auto* area = new QWidget(this);
    v->addWidget(area);
    {
        zk::grid::FormBuilder f(area, 1, [](const QString& m) { Dialogos::erro(m); });
        // Makes an empty combo, filled further down. It holds the local builder by reference, so
        // it can't be used beyond this block.
        const auto lista = [&f](const char* nome, const char* rotulo) {
            return f.options({ .name = QString::fromLatin1(nome), .label = QString::fromUtf8(rotulo) }, {});
        };
        cbConvenio = lista("cbConvenio", "Nome do Convênio");
        cbPaciente = lista("cbPaciente", "Paciente");
        cbAtendente = lista("cbAtendente", "Atendente");
        cbProfissional = lista("cbProfissional", "Médico Solicitante");
        // The order is part of the code: escolhas casts the index to F::FiltroExame, and
        // mudouFiltroExame expects 1 for the description and 2 for the code.
        rgFiltroExame = f.options(
            { .name = QStringLiteral("rgFiltroExame"), .label = QStringLiteral("Filtro do Exame") },
            zk::grid::Option::texts({ QStringLiteral("Não Filtrar"), QStringLiteral("Filtrar pela Descrição do Exame"),
                QStringLiteral("Filtrar pelo Código do Procedimento") }));
        cbExame = lista("cbExame", "Descrição do Procedimento realizado");
        cbProcedimento = lista("cbProcedimento", "Código do Procedimento Realizado");
        lExame = new QLabel(area);
        lExame->setObjectName(QStringLiteral("lExame"));
        f.add(lExame, QString());
        lProcedimento = new QLabel(area);
        lProcedimento->setObjectName(QStringLiteral("lProcedimento"));
        f.add(lProcedimento, QString());
        // The index is cast to F::Faturar in escolhas, so these texts must stay in the order of
        // that enumeration.
        rgFaturar = f.options({ .name = QStringLiteral("rgFaturar"), .label = QStringLiteral("Tipo de Faturamento") },
            zk::grid::Option::texts(
                { QStringLiteral("Todos"), QStringLiteral("A Faturar"), QStringLiteral("Não Faturar") }));
    }
    v->addStretch();
    auto* base = new QHBoxLayout;
    base->addStretch();
    auto* bbConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* bbFecha = new QPushButton(QStringLiteral("&Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    base->addWidget(bbConfirma);
    base->addWidget(bbFecha);
    v->addLayout(base);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmrelfaturamentoConvenio::confirma);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    connect(rgFiltroExame, &QComboBox::currentIndexChanged, this, &TfrmrelfaturamentoConvenio::mudouFiltroExame);
    connect(cbExame, &QComboBox::currentIndexChanged, this, &TfrmrelfaturamentoConvenio::mostraEco);
    connect(cbProcedimento, &QComboBox::currentIndexChanged, this, &TfrmrelfaturamentoConvenio::mostraEco);
    NavegacaoTeclas::instala(this);

    Dialogos::protege([this] {
        const F::Listas l = F::listas(m_dm.dbTolvane());
        // The pairs point into l, which lives until the end of this lambda; the texts are copied
        // into the combos before that.
        const std::pair<QComboBox*, const QStringList*> listas[]
            = { { cbConvenio, &l.convenios }, { cbPaciente, &l.pacientes }, { cbAtendente, &l.atendentes },
                  { cbExame, &l.descricoes }, { cbProcedimento, &l.codigos } };
        for (const auto& [c, itens] : listas) {
            // The signals are already connected, and the first item added to an empty combo
            // changes its current index. Unblocked, filling cbExame and cbProcedimento would run
            // mostraEco and its queries during the loading.
            const QSignalBlocker b(c);
            c->addItems(*itens);
            c->setCurrentIndex(0);
        }
        // Each physician with the id the filter takes: namesakes stay apart.
        for (const F::Medico& m : l.medicos)
            cbProfissional->addItem(m.nome, m.id);
        // No blocker is needed for this combo, as nothing is connected to it.
        cbProfissional->setCurrentIndex(0);
    });
    rgFiltroExame->setCurrentIndex(0);
    rgFaturar->setCurrentIndex(0);
    // Both updates are called directly: setting index 0 where it is already 0 emits nothing, and
    // the loading above was silent. Without them the two exam combos would start visible and their
    // texts blank.
    mudouFiltroExame();
    mostraEco();
    // The e-mail composer sends this sheet to the agreements.
    TfrmEmailPadrao2::faturamentoConvenioAberto = [] { return true; };
    resize(640, 520);
    Geral::CriaFundo(this);
}

TfrmrelfaturamentoConvenio::~TfrmrelfaturamentoConvenio()
{
    // The hook is static and outlives the dialog; left set, it would still report an open sheet
    // after this one is gone.
    TfrmEmailPadrao2::faturamentoConvenioAberto = {};
}

// Shows the combo that belongs to the chosen filter together with its echo and its caption. Index
// 0 hides both sets. A hidden combo keeps its value and escolhas still copies it, so the kind of
// filter has to be read along with it.
void TfrmrelfaturamentoConvenio::mudouFiltroExame()
{
    const int i = rgFiltroExame->currentIndex();
    const auto mostra = [this](QComboBox* c, QLabel* eco, bool v) {
        c->setVisible(v);
        eco->setVisible(v);
        // The builder returns only the combo, so its caption is found as the label that has that
        // combo for buddy.
        for (QLabel* r : findChildren<QLabel*>())
            if (r->buddy() == c)
                r->setVisible(v);
    };
    mostra(cbExame, lExame, i == 1);
    mostra(cbProcedimento, lProcedimento, i == 2);
}

// Completes each choice with its counterpart. A description goes through the exam's code to the
// procedure's code, so "RAIO X" with procedure 123 shows "RAIO X - 123"; a procedure's code takes
// the opposite way to the same form. Both texts are redone whichever combo changed.
void TfrmrelfaturamentoConvenio::mostraEco()
{
    zk::data::Connection& c = m_dm.dbTolvane();
    Dialogos::protege([&] {
        const QString d = cbExame->currentText();
        lExame->setText(d == F::kTodos || d.isEmpty() ? F::kTodos
                                                      : d + QStringLiteral(" - ")
                    + Geral::RetornaCodProcedimentoAMB92(c, Geral::RetornaCodExameAMB92(c, d)).trimmed());
        const QString p = cbProcedimento->currentText();
        lProcedimento->setText(p == F::kTodos || p.isEmpty()
                ? F::kTodos
                : Geral::RetornaDescExameAMB92(c, Geral::RetornaCodExameProcedimentoAMB92(c, p)).trimmed()
                    + QStringLiteral(" - ") + p);
    });
}

F::Escolhas TfrmrelfaturamentoConvenio::escolhas() const
{
    F::Escolhas e;
    e.inicio = edtDataInicial->date();
    e.fim = edtDataFinal->date();
    e.convenio = cbConvenio->currentText();
    e.paciente = cbPaciente->currentText();
    e.atendente = cbAtendente->currentText();
    // Taken from the item's data, not its text; with no item selected the conversion gives 0.
    e.idMedico = cbProfissional->currentData().toInt();
    // A combo without a selection has index -1, which qMax turns into 0, the first filter.
    e.filtroExame = F::FiltroExame(qMax(0, rgFiltroExame->currentIndex()));
    e.descricao = cbExame->currentText();
    e.codigo = cbProcedimento->currentText();
    e.faturar = F::Faturar(qMax(0, rgFaturar->currentIndex()));
    return e;
}

void TfrmrelfaturamentoConvenio::confirma()
{
    const F::Escolhas e = escolhas();
    // Caught here and not left to protege because the exception names the field: the focus goes to
    // the final date when that is the one at fault, otherwise to the initial date.
    try {
        F::validaPeriodo(e.inicio, e.fim);
    } catch (const zk::ValidationError& x) {
        Dialogos::erro(x.message());
        (x.field() == u"edtDataFinal" ? edtDataFinal : edtDataInicial)->setFocus();
        return;
    }
    // A failure closes the wait window before its message.
    struct Espera {
        ~Espera() { Geral::Aguarde(QString()); }
    };
    Dialogos::protege([&] {
        zk::data::Connection& c = m_dm.dbTolvane();
        const Sessao& s = m_dm.sessao();
        // Declared ahead of the first Aguarde so that its destructor runs on whatever way out,
        // including an exception thrown by the queries.
        const Espera espera;
        Geral::Aguarde(QStringLiteral("Processando... "));
        const F::Resultado r = F::reune(c, s.IdEmpresaSel, e);
        if (r.linhas.isEmpty()) {
            // The guard acts only when the lambda ends, which is after the message has been
            // answered, so the wait window is closed by hand first. Closing it again later is
            // expected.
            Geral::Aguarde(QString());
            Dialogos::erro(F::semRegistros());
            return;
        }
        Geral::Aguarde(QStringLiteral("Gerando relatório..."));
        const auto relatorio
            = F::relatorio(c, r, e.inicio, e.fim, ImpressaoConvenios::timbre(c, s.IdEmpresaSel, s.IdUsuarioSel));
        // Needed for the same reason: the preview opens before the guard goes out of scope.
        Geral::Aguarde(QString());
        zk::report::showPreview(relatorio, QStringLiteral("Faturamento de Convênios"));
    });
}
