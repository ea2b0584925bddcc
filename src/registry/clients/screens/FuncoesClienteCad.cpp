/*
 * Adds the function-specific fields, default texts, validation and print columns to the shared
 * registry screen CadastroDoTipo. Values chosen in lookups are written to the record being edited,
 * then the binder is refreshed so the widgets show them. The activities text can come from the CBO
 * lookup, from the standard functions or from the name typed, and the last of these never
 * overwrites an existing text.
 */
#include "registry/clients/screens/FuncoesClienteCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDominio.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/screens/Telas.h"
#include "platform/data/DataSet.h"
#include "platform/grid/FieldBinder.h"
#include "registry/clients/SetoresFuncoesRegras.h"
#include "registry/clients/screens/CBOCad.h"
#include "registry/clients/screens/SetoresUi.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace R = SetoresFuncoesRegras;
using R::Tipo;

// Uses the client currently selected in the data module; the other constructor takes any client id
// and does the building.
TfrmFuncoesClienteCad::TfrmFuncoesClienteCad(TDMBase& dm, QWidget* parent)
    : TfrmFuncoesClienteCad(dm, dm.cliente().id(), parent)
{
}

TfrmFuncoesClienteCad::TfrmFuncoesClienteCad(TDMBase& dm, int idCliente, QWidget* parent)
    : CadastroDoTipo(dm, idCliente, parent)
{
    auto* f = new QFormLayout;
    // Depends on the base class having given the maintenance area a QVBoxLayout; the form is
    // appended below what is already there.
    qobject_cast<QVBoxLayout*>(areaManutencao()->layout())->addLayout(f);
    dbeDescricao
        = campoTexto(f, QStringLiteral("Nome"), QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO"), 150);
    dbeCBO = campoTexto(f, QStringLiteral("CBO"), QStringLiteral("dbeCBO"), QStringLiteral("CBO"), 15);
    constroiDescricaoDetalhada(f, QStringLiteral("Descrição das Atividades Desempenhadas (dscAtivDes)"),
        QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), new QLabel(QStringLiteral("Ctrl+Enter (insere linha)")));
    f->addRow(constroiDesativado(QStringLiteral("Desativada")));

    auto* botoes = new QHBoxLayout;
    auto* bbConsultaCBO = botao(QStringLiteral("Consulta CBO"), QStringLiteral("bbConsultaCBO"));
    auto* bbFuncoesPadrao = botao(QStringLiteral("Funções - PADRÃO"), QStringLiteral("bbFuncoesPadrao"));
    for (QPushButton* b : { bbConsultaCBO, bbFuncoesPadrao, botaoESocial() })
        botoes->addWidget(b);
    f->addRow(botoes);
    m_soEditando.append({ bbConsultaCBO, bbFuncoesPadrao });
    connect(bbFuncoesPadrao, &QPushButton::clicked, this, &TfrmFuncoesClienteCad::funcoesPadrao);
    connect(bbConsultaCBO, &QPushButton::clicked, this, [this] {
        if (!editando())
            return;
        // The search starts from the function's name, words capitalised.
        Telas::Abertura a;
        const QString nome = dbeDescricao->text().trimmed();
        // The preparation runs on the opened screen and finds its search box by object name, so
        // renaming "mePesquisa" there would silently drop the initial text. With an empty name no
        // preparation is set.
        if (!nome.isEmpty())
            a.prepara = [nome](QWidget* w) {
                if (auto* e = w->findChild<QLineEdit*>(QStringLiteral("mePesquisa")))
                    e->setText(Geral::PrimeiraLetraMaiuscula(nome, true));
            };
        // Filled by reference from the callback below, so it must outlive the call to Telas::abre;
        // it stays empty when nothing was chosen.
        std::optional<TfrmCBOCad::Escolha> escolha;
        a.lido = [&escolha](QWidget* w) {
            if (auto* t = qobject_cast<TfrmCBOCad*>(w))
                escolha = t->escolha();
        };
        Telas::abre(QStringLiteral("TfrmCBOCad"), this, a);
        // Editing is tested again because the state may have changed while the lookup was open.
        if (!escolha || !editando())
            return;
        registro().setValue(QStringLiteral("CBO"), escolha->cbo);
        // A family without a summary leaves the activities as they are.
        if (!escolha->descricao.trimmed().isEmpty())
            registro().setValue(
                QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), escolha->descricao.left(R::kLimiteAtividadesFuncao));
        binder().refresh();
    });
    // Leaving either field tries the default text, though only the name is used to search for it.
    for (QLineEdit* e : { dbeDescricao, dbeCBO })
        connect(e, &QLineEdit::editingFinished, this, &TfrmFuncoesClienteCad::preencheAtividadesPadrao);

    calcCaracteres();
}

// Supplies the standard activities only while editing and while the record has none, so text
// already entered is kept. A failed query or an empty answer changes nothing. The text is cut to
// kLimiteAtividadesFuncao characters before being stored.
void TfrmFuncoesClienteCad::preencheAtividadesPadrao()
{
    if (!editando() || !registro().value(QStringLiteral("ATIVIDADES_DESENVOLVIDAS")).toString().isEmpty())
        return;
    QString a;
    if (!protege([&] { a = R::atividadesPadrao(conexao(), dbeDescricao->text()); }) || a.isEmpty())
        return;
    registro().setValue(QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), a.left(R::kLimiteAtividadesFuncao));
    binder().refresh();
}

void TfrmFuncoesClienteCad::funcoesPadrao()
{
    preenchePadrao(Chaves::FuncoesPadrao, QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), 150);
}

// Checks the name as it stands in the edit box, together with the client and whether this is a new
// record.
void TfrmFuncoesClienteCad::valida()
{
    R::validaFuncao(conexao(), idCliente(), dbeDescricao->text(), incluindo(), Descricao, somenteAtivos());
}

// Headings must keep the same order and number as the values returned by linhaImpressao.
QStringList TfrmFuncoesClienteCad::colunasImpressao() const
{
    return { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtd. Empregados") };
}

// Here r is the row in the list and cod the function code. The employee count is requested
// separately for every printed row.
QStringList TfrmFuncoesClienteCad::linhaImpressao(int r, int cod)
{
    return { QString::number(cod), lista().value(r, QStringLiteral("DESCRICAO")).toString(),
        QString::number(Geral::QtdEmpregadoFuncao(conexao(), idCliente(), cod)) };
}
