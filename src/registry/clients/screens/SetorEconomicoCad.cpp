/*
 * Maintains SETOR_ECONOMICO with a code box that is not bound to a column, so this class moves its
 * text itself: from the record when one is loaded, changed or cancelled, and back into the record
 * before the write. The description is bound and needs none of this. The row's key is a separate
 * id, which lets the code change without losing the row.
 */
#include "registry/clients/screens/SetorEconomicoCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/clients/DireitosClientes.h"

#include <QLineEdit>

namespace P = RegistryPesquisa;

TfrmSetorEconomicoCad::TfrmSetorEconomicoCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Setores Econômicos");
    p.lista.tabela = QStringLiteral("SETOR_ECONOMICO");
    p.lista.chave = { QStringLiteral("ID_SETOR_ECONOMICO") };
    p.gerador = QStringLiteral("CODIGO_SETOR_ECONOMICO");
    p.itens = { { QStringLiteral("Código"), QStringLiteral("CODIGO_SETOR_ECONOMICO"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO_SETOR"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 1;
    // Digits search by code (item 0), other text by description (item 1).
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.colunas = { { QStringLiteral("CODIGO_SETOR_ECONOMICO"), QStringLiteral("Código"), {}, Qt::AlignCenter, 70 },
        { QStringLiteral("DESCRICAO_SETOR"), QStringLiteral("Descrição") } };
    p.direito = &DireitosClientes::VerifSetoresTotal;
    p.eliminacao = Eliminacao::Catalogo;
    p.fechaAposEliminar = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Setores Economicos");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE SETORES ECONOMICOS");
    // Kept as text, so a leading zero survives: "01" does not become 1.
    p.selecao
        = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("CODIGO_SETOR_ECONOMICO")).toString(); };
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao());
    // The code is the screen's own: typed for a new sector only.
    meCodigo = f.text({ .name = "meCodigo", .label = "Código", .length = 2, .digits = true });
    dbeDescricao = f.text({ .name = "dbeDescricao",
        .column = "DESCRICAO_SETOR",
        .label = "Descrição",
        .length = 100,
        .letters = zk::grid::Case::Upper });
    // Starts the code box read-only; it has to come after the box is created.
    aoMudarEstado(false);
}

// The code opens for a new sector and for a change alike; outside editing it is read-only.
void TfrmSetorEconomicoCad::aoMudarEstado(bool editando)
{
    meCodigo->setReadOnly(!editando);
}

void TfrmSetorEconomicoCad::aoCarregarRegistro()
{
    meCodigo->setText(registro().value(QStringLiteral("CODIGO_SETOR_ECONOMICO")).toString());
}

void TfrmSetorEconomicoCad::aoIncluir()
{
    meCodigo->clear();
}

// Keeps the code as it was before the change, so that the check can tell the sector's own code
// from another's. Changing "01" to "02" validates "02" with "01" as the old code. An insert does
// not reset it, so it has meaning only when `incluindo()` is false.
void TfrmSetorEconomicoCad::aoAlterar()
{
    CodigoPesq = registro().value(QStringLiteral("CODIGO_SETOR_ECONOMICO")).toString();
    meCodigo->setText(CodigoPesq);
}

void TfrmSetorEconomicoCad::aoCancelar()
{
    // Puts the record's code back over what was typed, which the binder would not do for an
    // unbound box.
    aoCarregarRegistro();
}

QWidget* TfrmSetorEconomicoCad::primeiroCampo() const
{
    return meCodigo;
}

bool TfrmSetorEconomicoCad::validaGravacao()
{
    return validaPelasRegras(
        [this] {
            CadastrosClientes::validaSetorEconomico(
                conexao(), meCodigo->text(), dbeDescricao->text(), incluindo(), CodigoPesq);
        },
        [this](const QString& campo) -> QWidget* {
            // Refusals on any column but the description put the focus on the code.
            return campo == QStringLiteral("DESCRICAO_SETOR") ? dbeDescricao : meCodigo;
        });
}

void TfrmSetorEconomicoCad::antesDeGravar()
{
    // The only place where the typed code reaches the record; without it an edit of the code would
    // be lost.
    registro().setValue(QStringLiteral("CODIGO_SETOR_ECONOMICO"), meCodigo->text().trimmed());
}
