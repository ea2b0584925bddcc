/*
 * Configures the generic registry screen for the table EPC and builds a maintenance page with a
 * description, a detailed memo and a typing hint. The parameter block must be complete before
 * configura takes it, since it is moved away there. Listing, editing and deletion are left to the
 * base class; this class adds the check of the description and the key kept for callers that use
 * the screen as a picker.
 */
#include "catalogues/screens/EPCCad.h"

#include "catalogues/EquipamentosProtecao.h"
#include "core/DMBase.h"
#include "core/screens/Formulario.h"

#include <QLabel>
#include <QLineEdit>

namespace P = RegistryPesquisa;

TfrmEPCCad::TfrmEPCCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de EPCs");
    p.lista.tabela = QStringLiteral("EPC");
    p.lista.chave = { QStringLiteral("ID_EPC") };
    p.gerador = QStringLiteral("CODIGO_EPC");
    p.itens = { { QStringLiteral("Código"), QStringLiteral("ID_EPC"), P::Comparacao::Maiuscula, true },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 1;
    // Both numbers index p.itens: 0 searches by code, 1 by description. They must follow any
    // change in that list.
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.colunas = { { QStringLiteral("ID_EPC"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") } };
    // Read from the session through m_dm when the base class asks, not copied at opening.
    p.direito = [this] { return m_dm.sessao().Direitos.VerifEPC; };
    p.eliminacao = Eliminacao::Comum;
    p.duploCliqueAltera = true;
    p.tituloVisualizador = QStringLiteral("Listagem de EPCs");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE EPCs");
    // Stays unset until a row is chosen, so saida() can report that nothing was picked.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_EPC")).toInt(); };
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("EPC"), 1);
    dbeDescricao = f.text(
        { .name = "dbeDescricao", .column = "DESCRICAO", .label = "Descrição", .letters = zk::grid::Case::Upper });
    f.memo({ .name = "dbmDescDetalhada", .column = "DESC_DETALHADA", .label = "Descrição Detalhada" }, 6);
    auto* nota = new QLabel(QStringLiteral("Ctrl+Enter (insere linha)"));
    nota->setObjectName(QStringLiteral("lCtrlEnter"));
    // The hint is a plain label with an empty caption, tied to no column, so it takes no part in
    // saving.
    f.add(nota, QString());
}

QWidget* TfrmEPCCad::primeiroCampo() const
{
    return dbeDescricao;
}

bool TfrmEPCCad::validaGravacao()
{
    // Whatever the rule reports, the focus goes to the description, the sole field it checks.
    return validaPelasRegras([this] { EquipamentosProtecao::validaEPC(dbeDescricao->text()); },
        [this](const QString&) { return dbeDescricao; });
}
