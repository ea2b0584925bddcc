/*
 * Asks for a category and files one agent under it. defineAgente() must be called before the
 * dialog is shown, since confirma() adds the agent stored there and the id starts at 0. The
 * category picker is a second dialog, which answers through m_dm.IdCategoriaRiscosPadrao instead
 * of a return value.
 */
#include "pcmso/screens/RiscosPadraoInclusao.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "pcmso/RiscosPadrao.h"
#include "pcmso/screens/RiscosPadraoCategoria.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmRiscosPadraoInclusao::TfrmRiscosPadraoInclusao(TDMBase& dm, QWidget* parent)
    : DialogoRisco(QStringLiteral("frmRiscosPadraoInclusao"), QStringLiteral("Inclusão de Riscos Padrão"), parent)
    , m_dm(dm)
{
    pRisco = new QLabel(this);
    pRisco->setObjectName(QStringLiteral("pRisco"));
    pRisco->setWordWrap(true);
    pRisco->setProperty("tag", 2);
    area()->addWidget(pRisco);
    auto* campos = new QWidget(this);
    area()->addWidget(campos);
    zk::grid::FormBuilder f(campos, 1, [](const QString& m) { Dialogos::erro(m); });
    // The describe function looks the description up from the code in the box, and the pick
    // function opens the category screen and returns the code to put there.
    auto* caixa = f.lookup({ .name = "edtCategoria", .label = "Categoria", .length = 4 },
        { .button = QStringLiteral("bCategoria"),
            .description = QStringLiteral("lCategoria"),
            .describe
            = [this](const QString& codigo) { return RiscosPadrao::categoria(m_dm.dbTolvane(), codigo.toInt()); },
            .pick =
                [this] {
                    // Cleared first, so that closing the picker without a choice leaves 0 and
                    // yields an empty text instead of the id of an earlier pick. Choosing category
                    // 12 yields "12".
                    m_dm.IdCategoriaRiscosPadrao = 0;
                    TfrmRiscosPadraoCategoria t(m_dm, this);
                    t.mostraSelecao(true);
                    t.exec();
                    return m_dm.IdCategoriaRiscosPadrao > 0 ? QString::number(m_dm.IdCategoriaRiscosPadrao) : QString();
                },
            .unknown = QStringLiteral("Categoria não cadastrada") });
    edtCategoria = caixa->code();
    bbGrava = botao(QStringLiteral("bbGrava"), QStringLiteral("&Confirmar"));
    connect(bbGrava, &QPushButton::clicked, this, &TfrmRiscosPadraoInclusao::confirma);
    estiliza();
    edtCategoria->setFocus();
}

void TfrmRiscosPadraoInclusao::defineAgente(int idAgente, const QString& letra, const QString& descricao)
{
    m_idAgente = idAgente;
    pRisco->setText(RiscosPadrao::textoFatorRisco(idAgente, letra, descricao));
}

void TfrmRiscosPadraoInclusao::confirma()
{
    try {
        // Empty or non-numeric text goes in as category 0, because toInt() gives 0 for what it
        // can't convert.
        RiscosPadrao::inclui(m_dm.dbTolvane(), m_idAgente, edtCategoria->text().toInt());
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        // A refusal about the category returns the user to that box after its message; a refusal
        // about something else is followed by the general message.
        if (e.field() == QStringLiteral("ID_CATEGORIA")) {
            edtCategoria->setFocus();
            return;
        }
        Dialogos::erro(QStringLiteral("Ocorreram erros."));
        return;
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Ocorreram erros.\n\n") + e.message());
        return;
    }
    Dialogos::mensagem(
        QStringLiteral("Atenção"), QStringLiteral("Fator de Risco incluido com sucesso."), Dialogos::Icone::Informacao);
    accept();
}
