/*
 * Warns about and then runs the automatic generation of groups for the selected client. The
 * warning page records the user's go-ahead in a property and does no work itself. The generation
 * screen reads its clean-up option at the moment of confirmation, calls GeracaoEscopo::gera, and
 * closes only if that call returns without an exception.
 */
#include "pcmso/screens/EscopoGeracao.h"
#include "pcmso/screens/ElementosTela.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "pcmso/GeracaoEscopo.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"

#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using ElementosTela::linhaAcaoEFecha;

TfrmEscopoGeracaoMens::TfrmEscopoGeracaoMens(TDMBase&, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEscopoGeracaoMens"));
    setWindowTitle(QStringLiteral("Atenção"));
    // Starts as false, so closing the page by any route other than "&Avançar" leaves the answer at
    // no.
    setProperty("Procede", false);
    auto* lay = new QVBoxLayout(this);
    lAviso = new QLabel(
        QStringList { QStringLiteral("A Geração Automática da Formatação consiste em uma forma de facilitar"),
            QStringLiteral("a criação da Formatação do PCMSO."), QString(),
            QStringLiteral("Isto significa que esta geração simplesmente cria uma ligação entre o"),
            QStringLiteral("setor e as funções de todos os funcionários cadastrados do(s) cliente(s)"),
            QStringLiteral("selecionado(s)."), QString(),
            QStringLiteral("A formatação não terá validade final após esta geração, devendo ser "),
            QStringLiteral("manipulada pelo técnico competente incluindo os riscos e agentes e "),
            QStringLiteral("também pelo médico responsável que solicitará os exames adequa-"),
            QStringLiteral("dos à formatação em referência."), QString(),
            QStringLiteral("Portanto, a Geração Automática da Formatação não terá validade em um"),
            QStringLiteral("processo que exija a utilização desta formatação. Sua finalização deverá"),
            QStringLiteral("ser feita manualmente."), QString(),
            QStringLiteral("OBS.: NESTA GERAÇÃO SERÃO ELIMINADAS TODOS AS FORMATAÇÕES"),
            QStringLiteral("          DO(S) CLIENTE(S) SELECIONADO(S)  QUE NÃO FORAM "),
            QStringLiteral("          AJUSTADOS MANUALMENTE, OU SEJA, QUE ESTEJAM "),
            QStringLiteral("          FALTANDO A INTERFERÊNCIA DO TÉCNICO OU DO MÉDICO"),
            QStringLiteral("          RESPONSÁVEL.") }
            .join(QLatin1Char('\n')),
        this);
    lAviso->setObjectName(QStringLiteral("lAviso"));
    lay->addWidget(lAviso);
    lay->addLayout(linhaAcaoEFecha(this, "bbAvancar", QStringLiteral("&Avançar"), true, bbAvancar, bbFecha));
    connect(bbAvancar, &QPushButton::clicked, this, [this] {
        // Set before accept(), so that code reacting to the dialog's end already finds the final
        // value.
        setProperty("Procede", true);
        accept();
    });
    Geral::CriaFundo(this);
}

TfrmEscopoGeracao::TfrmEscopoGeracao(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmEscopoGeracao"));
    setWindowTitle(QStringLiteral("Geração Automática da Formatação"));
    auto* lay = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    zk::grid::FormBuilder f(area);
    lCliente = new QLabel(dm.cliente().razaoSocial(), area);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    f.add(lCliente, QStringLiteral("Cliente:"));
    lay->addWidget(area);
    auto* linha = new QHBoxLayout;
    // A new check box is unchecked, so the clean-up happens only when the user asks for it.
    cgLimpar
        = new QCheckBox(QStringLiteral("Limpa todas as formatações que não possuem empregados cadastrados caso "
                                       "existam formatações\nmescladas, ou seja, com e sem empregados cadastrados."),
            this);
    cgLimpar->setObjectName(QStringLiteral("cgLimpar"));
    lCuidado = new QLabel(QStringLiteral("Cuidado ao marcar esta opção."), this);
    lCuidado->setObjectName(QStringLiteral("lCuidado"));
    // Bold in the form's own text colour: a fixed red reads badly on some of
    // the colour models' backgrounds.
    QFont negrito = lCuidado->font();
    negrito.setBold(true);
    lCuidado->setFont(negrito);
    linha->addWidget(cgLimpar, 1);
    linha->addWidget(lCuidado);
    lay->addLayout(linha);
    lay->addLayout(linhaAcaoEFecha(this, "bbConfirma", QStringLiteral("&Confirma"), true, bbConfirma, bbFecha));
    // A failed or aborted run keeps the screen open with the option as the user left it, ready for
    // another attempt.
    connect(bbConfirma, &QPushButton::clicked, this, [this] {
        if (confirma())
            accept();
    });
    Geral::CriaFundo(this);
}

// Runs the generation with the periodicity from the user parameters, stripped of surrounding
// blanks, and with the wait display as its progress target. Failures are turned into false here
// and do not reach the button's handler.
bool TfrmEscopoGeracao::confirma()
{
    try {
        const QString periodicidade = m_dm.parametros().usuario.PERIODICIDADE_EXAME_CLINICO().trimmed();
        GeracaoEscopo::gera(m_dm.dbTolvane(), m_dm.cliente().id(), cgLimpar->isChecked(), periodicidade, Geral::progressoDaEspera());
    } catch (const zk::AbortoSilencioso&) {
        // A silent abort ends without an error message. Its handler has to stand before the
        // std::exception one, because handlers are tried in order and the general one reports a
        // failure.
        return false;
    } catch (const std::exception&) {
        // The empty text takes the wait display down before the error box opens; otherwise the box
        // would appear while the screen still announces work in progress.
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Geração Automática NÃO EFETUADA. Consulte o administrador do sistema."));
        return false;
    }
    // Reached only when gera returned normally, so the success message is never shown after an
    // abort or an error.
    Dialogos::mensagem(QStringLiteral("Atenção"),
        QStringLiteral("Geração Automática de Formatações efetuada com sucesso."), Dialogos::Icone::Informacao);
    return true;
}
