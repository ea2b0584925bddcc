/*
 * Adapts the generic registry screen to the questions in CONFIGURA_ANAMNESE, with no search panel
 * and no printing. Each return to the list page lists the questions again by order, and a press on
 * the list tab is stopped while an edit is pending. Saving takes two steps that share m_ordem:
 * validation works out the order, and the step before the write puts it in the row. Deletion
 * follows its own path through AnamneseRegras instead of the common one.
 */
#include "catalogues/screens/ConfiguraAnamnese.h"

#include "catalogues/AnamneseRegras.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace P = RegistryPesquisa;

TfrmConfiguraAnamnese::TfrmConfiguraAnamnese(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
{
    Parametros p;
    p.titulo = QStringLiteral("Configuração da Ficha Médica");
    p.lista.tabela = QStringLiteral("CONFIGURA_ANAMNESE");
    p.lista.chave = { QStringLiteral("ID_QUESTAO") };
    p.gerador = QStringLiteral("CODIGO_ANAMNESE");
    // Opened by title, listed again by order on every return to the list.
    p.itens = { { QStringLiteral("Título"), QStringLiteral("TITULO"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("Ordem"), QStringLiteral("ORDEM"), P::Comparacao::Simples, true } };
    // Position 0 in p.itens is the title and 1 the order; aoMudarAba relies on these positions
    // too.
    p.itemInicial = 0;
    p.colunas = { { QStringLiteral("ID_QUESTAO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("TITULO"), QStringLiteral("Título"), {}, Qt::AlignLeft, 560 },
        { QStringLiteral("ORDEM"), QStringLiteral("Ordem"),
            [](const QVariant& v) {
                // Padded to two digits: 7 shows as "07" and 12 as "12", while a null order shows
                // as blank instead of "00".
                return v.isNull() ? QString() : QStringLiteral("%1").arg(v.toInt(), 2, 10, QLatin1Char('0'));
            },
            Qt::AlignRight | Qt::AlignVCenter, 70 } };
    p.imprime = false;
    p.eliminacaoPropria = [this] { eliminaQuestao(); };
    configura(std::move(p));
    // Hides just the panel; the search items stay configured, because aoMudarAba still switches
    // between them to order the list.
    if (auto* pesquisa = findChild<QWidget*>(QStringLiteral("pPesquisa")))
        pesquisa->hide();

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("CONFIGURA_ANAMNESE"));
    dbeTitulo
        = f.text({ .name = "dbeTitulo", .column = "TITULO", .label = "Título", .letters = zk::grid::Case::Upper });
    dbeOrdem = f.number({ .name = "dbeOrdem", .column = "ORDEM", .label = "Ordem:", .length = 4, .decimals = 1 });
    f.memo({ .name = "dbmInformacao", .column = "INFORMACAO", .label = "Resposta Pdrão" }, 8);
    // Ticked hides the question: ATIVADO 0; unticked shows it: 1.
    cbOcultar = f.check({ .name = "cbOcultar", .column = "ATIVADO", .label = "Ocultar a questão na anamnese." },
        AnamneseRegras::kOculta, AnamneseRegras::kMostrada);
    // The presses go to the tab bar itself, so the filter has to sit there for eventFilter to see
    // them before the page changes.
    pcEmpresa()->tabBar()->installEventFilter(this);
}

QWidget* TfrmConfiguraAnamnese::primeiroCampo() const
{
    return dbeTitulo;
}

bool TfrmConfiguraAnamnese::eventFilter(QObject* alvo, QEvent* e)
{
    // The list page while a question is edited: refused and said, not
    // silently ignored (the re-read would lose the edit).
    if (alvo == pcEmpresa()->tabBar() && e->type() == QEvent::MouseButtonPress && editando()) {
        const auto* m = static_cast<QMouseEvent*>(e);
        // Tab 0 is the list. A press beside the tabs gives -1 and one on the maintenance tab gives
        // 1, and both go on to the base class.
        if (pcEmpresa()->tabBar()->tabAt(m->position().toPoint()) == 0) {
            Dialogos::erro(QStringLiteral("Edição pendende. Grave ou Cancele a edição"));
            dbeTitulo->setFocus();
            // Consumes the press, so the tab bar does not change the page.
            return true;
        }
    }
    return RegistryScreen::eventFilter(alvo, e);
}

void TfrmConfiguraAnamnese::novoRegistro(zk::data::DataSet& ds)
{
    // A new question starts with the next free order and shown, so cbOcultar begins unticked.
    ds.setValue(QStringLiteral("ORDEM"), AnamneseRegras::proximaOrdem(conexao()));
    ds.setValue(QStringLiteral("ATIVADO"), AnamneseRegras::kMostrada);
}

void TfrmConfiguraAnamnese::aoMudarAba(int aba)
{
    if (aba != 0)
        return;
    // Qt signals a combo change only when the index really differs. Moving from title to order is
    // left to that signal; when the order is already selected nothing would fire, so the list is
    // read again explicitly.
    if (cbPesquisa()->currentIndex() != 1)
        cbPesquisa()->setCurrentIndex(1);
    else
        recarrega();
}

bool TfrmConfiguraAnamnese::validaGravacao()
{
    // The second function turns the failing column into the field to focus: ORDEM goes to the
    // order box, anything else to the title.
    return validaPelasRegras(
        [this] {
            // The order to store is the rule's result, not the raw field value; it waits in
            // m_ordem for antesDeGravar.
            m_ordem = AnamneseRegras::validaQuestao(dbeTitulo->text(), registro().value(QStringLiteral("ORDEM")));
        },
        [this](const QString& campo) -> QWidget* { return campo == QLatin1String("ORDEM") ? dbeOrdem : dbeTitulo; });
}

void TfrmConfiguraAnamnese::antesDeGravar()
{
    // Relies on validaGravacao having run for this same save; otherwise m_ordem would still be 0
    // or belong to an earlier question.
    registro().setValue(QStringLiteral("ORDEM"), m_ordem);
}

void TfrmConfiguraAnamnese::eliminaQuestao()
{
    const int linha = linhaAtual();
    // Nothing to delete during an edit, in an empty list or without a current row, so no question
    // is asked.
    if (editando() || lista().rowCount() == 0 || linha < 0)
        return;
    const int id = lista().value(linha, QStringLiteral("ID_QUESTAO")).toInt();
    using Dialogos::Botao;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), QStringLiteral("Confirma Eliminação do Registro?"),
            Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Sim)
        != Botao::Sim)
        return;
    // When the rule refuses or the deletion fails, the list and the page stay as they were.
    if (!protege([&] { AnamneseRegras::eliminaQuestao(conexao(), id); }))
        return;
    recarrega();
    mostraAba(0);
}
