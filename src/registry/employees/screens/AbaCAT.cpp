/*
 * Adds the CAT specifics to the shared event tab: its columns, its form and its print button. The
 * base class loads the rows, makes the checks and calls abreFormulario with the row and header
 * values; this class packs them into a Chaves::CAT and opens the form by key. Printing works on
 * the base's current row and stored employee, so it depends on a previous carrega.
 */
#include "registry/employees/screens/AbaCAT.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesESocial.h"
#include "platform/report/view/PreviewView.h"
#include "registry/employees/CATEmpregado.h"
#include "registry/employees/RelatorioCAT.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

AbaCAT::AbaCAT(TDMBase& dm, zk::data::Connection& c, QWidget* parent)
    : AbaEventos(Evento::CAT,
        { { QStringLiteral("Código"), QStringLiteral("ID_CODIGO") },
            { QStringLiteral("Data Acidente"), QStringLiteral("DTACID") },
            { QStringLiteral("Tipo Acidente"), QStringLiteral("TPACID") },
            { QStringLiteral("Hora do Acidente"), QStringLiteral("HRACID") },
            { QStringLiteral("Hrs Trab. Antes Acid."), QStringLiteral("HRSTRABANTESACID") },
            { QStringLiteral("Tipo CAT"), QStringLiteral("TPCAT") },
            { QStringLiteral("Óbito ?"), QStringLiteral("INDCATOBITO") },
            { QStringLiteral("Data Óbito"), QStringLiteral("DTOBITO") },
            { QStringLiteral("Comun. Polícia ?"), QStringLiteral("INDCOMUNPOLICIA") },
            { QStringLiteral("Situação Geradora"), QStringLiteral("CODSITGERADORA") },
            { QStringLiteral("INICIATCAT"), QStringLiteral("INICIATCAT") },
            { QStringLiteral("Desc.Local"), QStringLiteral("DSCLOCAL"), true } },
        dm, c, parent)
{
    setObjectName(QStringLiteral("AbaCAT"));
    bbImprime = new QPushButton(QStringLiteral("&Imprime"), this);
    bbImprime->setObjectName(QStringLiteral("bbImprimeCat"));
    bbImprime->setAutoDefault(false);
    // Position 3 is right after the base's three buttons and before its stretch, which keeps
    // "&Imprime" grouped with them. A change to the base's button row must keep this index in
    // step.
    barra()->insertWidget(3, bbImprime);
    connect(bbImprime, &QPushButton::clicked, this, &AbaCAT::imprime);
}

void AbaCAT::abreFormulario(const QVariantMap& linha, const QVariantMap& cabecalho, bool inclusao)
{
    Chaves::CAT cat;
    cat.cabecalho = cabecalho;
    // Code 0 marks a new event; an alteration passes the key of the selected row. The employee
    // line is filled only for an inclusion and stays at its default otherwise.
    cat.idCodigo = inclusao ? 0 : linha.value(QStringLiteral("ID_CODIGO")).toInt();
    if (inclusao)
        cat.linhaEmpregado = pEmpregado->text();
    cat.titulo
        = inclusao ? QStringLiteral("Manutenção da CAT - INCLUSÃO") : QStringLiteral("Manutenção da CAT - ALTERAÇÃO");
    Telas::abre(Chaves::FormularioCAT, cat, this);
}

void AbaCAT::imprime()
{
    // The report is declared outside the guarded block because the preview opens after it, and
    // only when every read and the layout succeeded; a failure part way shows no half-built
    // report.
    zk::report::PreparedReport r;
    const bool ok = Dialogos::protege([&] {
        const QVariantMap linha = CATEmpregado::linhaImpressao(m_c, linhaAtual(), m_idEmpregado, m_nome);
        r = RelatorioCAT::monta(linha,
            CATEmpregado::clinica(m_c, m_dm.sessao().IdEmpresaSel, m_dm.sessao().RazaoSocialEmpresa),
            CATEmpregado::logotipo(m_c, m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel));
    });
    if (ok)
        zk::report::showPreview(r, RelatorioCAT::kTitulo);
}
