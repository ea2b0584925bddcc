/*
 * Asks for a period and the report parts wanted, then produces the annual report for the current
 * client. confirma() works as a chain of gates: the rules on the typed text, the conversion to
 * dates, a possible question about the period, and then the processing, whose result feeds the
 * footer and the final report. A gate that fails ends the chain before the database is read, and
 * the dialog stays open for a correction.
 */
#include "documents/screens/RelRelatorioAnual.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/grid/FormBuilder.h"
#include "platform/report/view/PreviewView.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace RA = RelatorioAnual;

TfrmRelRelatorioAnual::TfrmRelRelatorioAnual(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelRelatorioAnual"));
    setWindowTitle(QStringLiteral("Relatorio Anual (Quadro III)"));
    auto* raiz = new QVBoxLayout(this);
    auto* cliente = new QLabel(QStringLiteral("Cliente: ") + dm.cliente().razaoSocial(), this);
    cliente->setObjectName(QStringLiteral("pCliente"));
    raiz->addWidget(cliente);
    auto* datas = new QWidget(this);
    {
        zk::grid::FormBuilder f(datas, 2);
        const QString mascara = QStringLiteral("99/99/9999");
        edtDataIni = f.text({ QStringLiteral("edtDataIni"), {}, QStringLiteral("Data Inicial"), 10, zk::grid::Case::Any,
            false, mascara });
        edtDataFim = f.text({ QStringLiteral("edtDataFim"), {}, QStringLiteral("Data Final"), 10, zk::grid::Case::Any,
            false, mascara });
    }
    raiz->addWidget(datas);
    auto* tipos = new QGroupBox(QStringLiteral("Tipo de Impressão:"), this);
    auto* tl = new QVBoxLayout(tipos);
    cgAnual = new QCheckBox(QStringLiteral("Relatório Anual"), tipos);
    cgAnual->setObjectName(QStringLiteral("cgAnual"));
    cgComplementar = new QCheckBox(QStringLiteral("Relatório Anual Complementar"), tipos);
    cgComplementar->setObjectName(QStringLiteral("cgComplementar"));
    // Both parts start ticked, so confirming without touching the boxes asks for the two of them.
    cgAnual->setChecked(true);
    cgComplementar->setChecked(true);
    tl->addWidget(cgAnual);
    tl->addWidget(cgComplementar);
    raiz->addWidget(tipos);
    auto* b = new QHBoxLayout;
    b->addStretch();
    auto* ok = new QPushButton(QStringLiteral("&Confirma"), this);
    ok->setObjectName(QStringLiteral("bbConfirma"));
    auto* fecha = new QPushButton(QStringLiteral("Fechar"), this);
    fecha->setObjectName(QStringLiteral("bbFechar"));
    b->addWidget(ok);
    b->addWidget(fecha);
    raiz->addLayout(b);
    connect(ok, &QPushButton::clicked, this, &TfrmRelRelatorioAnual::confirma);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    NavegacaoTeclas::instala(this, { edtDataIni, edtDataFim, cgAnual, cgComplementar, ok });
    // confirma() hands the finished report to this callable; assigning another one changes where
    // the report goes without touching the processing.
    mostra = [](const zk::report::PreparedReport& r) { zk::report::showPreview(r, QStringLiteral("Relatório Anual")); };
}

void TfrmRelRelatorioAnual::confirma()
{
    const bool anual = cgAnual->isChecked();
    const bool complementar = cgComplementar->isChecked();
    // The rules receive the text as typed, and an empty result means it was accepted. A refusal
    // names a field; one that concerns neither date leaves the focus where it is.
    if (const auto r = RA::recusa(edtDataIni->text(), edtDataFim->text(), anual, complementar)) {
        Dialogos::erro(r->mensagem);
        if (r->campo == RA::Campo::DataInicial)
            edtDataIni->setFocus();
        else if (r->campo == RA::Campo::DataFinal)
            edtDataFim->setFocus();
        return;
    }
    // fromString() gives an invalid date for text that does not fit the format or the calendar:
    // "28/02/2023" passes, "31/02/2023" stops at the check below.
    const QDate inicio = QDate::fromString(edtDataIni->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(edtDataFim->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!inicio.isValid() || !fim.isValid()) {
        Dialogos::erro(QStringLiteral("Data inválida."));
        return;
    }
    // The question comes up just when perguntaPeriodo() returns a text. Any answer other than
    // "Sim" cancels the print.
    if (const auto q = RA::perguntaPeriodo(inicio, fim))
        if (Dialogos::pergunta(QStringLiteral("Atenção"), *q, Dialogos::Icone::Pergunta,
                { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
            != Dialogos::Botao::Sim)
            return;
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        const int cli = m_dm.cliente().id();
        RA::Pedido p;
        p.idCliente = cli;
        p.idEmpresa = m_dm.sessao().IdEmpresaSel;
        p.inicio = inicio;
        p.fim = fim;
        p.clinico = anual;
        p.complementar = complementar;
        // The result goes into a member, so it remains available after the report has been shown
        // and until the next run replaces it.
        m_resultado = RA::processa(c, p, Geral::progressoDaEspera());
        // With neither part found, the footer is not read and no preview opens.
        if (!m_resultado.existeClinico && !m_resultado.existeComplementar)
            return;
        const RA::Rodape rp
            = RA::rodape(c, cli, m_dm.parametros().usuario.MEDICO_COORDENADOR(), m_dm.sessao().IdEmpresaSel);
        // The report gets the dates as typed, not the parsed ones that went into the processing.
        mostra(RA::relatorio(m_resultado, edtDataIni->text(), edtDataFim->text(), rp, anual, complementar));
    });
}
